/*
 * Plays a burst of small images that fly outwards from the centre, shrink and fade. The pieces are
 * made once and reused; Play restarts the burst and Stop clears it, either from outside or through
 * the delayed call.
 */
#include "ui/popups/collect_effect.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"

namespace {
constexpr float kPi = 3.14159265f;
}

// Once pieces exist, later changes to count, pieceSize or sprite have no effect on them.
void CollectEffect::MakePieces() {
  if (!_pieces.empty()) return;
  for (int i = 0; i < count; ++i) {
    auto* go = engine::GameObject::Create("Piece" + std::to_string(i), gameObject()->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {pieceSize, pieceSize};
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->preserveAspect = true;
    // Keeps the flying pieces from catching presses meant for the UI beneath.
    image->raycastTarget = false;
    go->SetActive(false);
    _pieces.push_back(image);
  }
}

void CollectEffect::Play() {
  MakePieces();
  // Must come before _playing is set, because Stop clears that flag and hides the pieces.
  Stop();
  _playing = true;
  gameObject()->SetActive(true);
  const int n = static_cast<int>(_pieces.size());
  for (int i = 0; i < n; ++i) {
    engine::Image* piece = _pieces[static_cast<size_t>(i)];
    engine::Transform* t = piece->gameObject()->transform();
    piece->gameObject()->SetActive(true);
    piece->SetAlpha(1.0f);
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalScale(glm::vec3(1.0f));
    // The half step shifts the ring: four pieces fly at 45, 135, 225 and 315 degrees.
    const float angle = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    // Varies the reach without randomness: pieces 0 to 4 go 70, 85, 100, 77.5 and 92.5 percent of
    // distance, then the pattern repeats.
    const float reach = distance * (0.7f + 0.3f * static_cast<float>((i * 7) % 5) / 4.0f);
    const glm::vec3 to{std::cos(angle) * reach, std::sin(angle) * reach, 0.0f};
    engine::Tweens::LocalMove(t, to, duration)->SetEase(engine::Ease::OutCubic).SetUpdate(true);
    engine::Tweens::Scale(t, 0.4f, duration)->SetEase(engine::Ease::InQuad).SetUpdate(true);
    engine::Ref<engine::GameObject> ref(piece->gameObject());
    engine::Tweens::Float(1.0f, 0.0f, duration, [piece, ref](float a) {
      if (ref.Get()) piece->SetAlpha(a);
    })->SetEase(engine::Ease::InQuad).SetUpdate(true).SetTarget(piece);
  }
  engine::Ref<CollectEffect> self(this);
  // Tied to this object so that Stop can cancel it; a call left from an earlier Play would cut the
  // new burst short.
  engine::Tweens::DelayedCall(duration, [self] {
    if (CollectEffect* e = self.Get()) e->Stop();
  })->SetTarget(this);
}

void CollectEffect::Stop() {
  _playing = false;
  engine::Tweens::Kill(this);
  for (engine::Image* piece : _pieces) {
    engine::Tweens::Kill(piece);
    engine::Tweens::Kill(piece->gameObject()->transform());
    piece->gameObject()->SetActive(false);
  }
}

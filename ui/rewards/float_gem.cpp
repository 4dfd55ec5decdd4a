/*
 * Floats a gem amount upward while fading it out, then returns the object to the pool. The rise is
 * a tween on the transform and the fade one on this component; the end of the fade calls Finish,
 * so the fade's length sets the lifetime.
 */
#include "ui/rewards/float_gem.h"

#include "platform/engine/game_object.h"
#include "platform/engine/pool.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/render/text_mesh.h"
#include "shell/my_func.h"

void FloatGem::Show(int64_t gem) {
  engine::Transform* t = transform();
  // A pooled object is reused, so leftovers of its last run are killed under both targets.
  engine::Tweens::Kill(t);
  engine::Tweens::Kill(this);
  if (textMesh) {
    // The previous run may have left the text fully transparent.
    textMesh->color.a = 1.0f;
    textMesh->text = MyFunc::FormatMoney(gem);
  }
  t->SetRotation(rotation);
  _animating = true;
  engine::Tweens::MoveY(t, t->position().y + kRise, kRiseDuration)->SetEase(engine::Ease::OutQuad);
  engine::Ref<FloatGem> self(this);
  engine::Tweens::Float(1.0f, 0.0f, kFadeDuration,
                        [self](float a) {
                          if (FloatGem* g = self.Get(); g && g->textMesh) g->textMesh->color.a = a;
                        })
      ->SetEase(engine::Ease::InQuad)
      .SetTarget(this)
      .OnComplete([self] {
        if (FloatGem* g = self.Get()) g->Finish();
      });
}

void FloatGem::LateUpdate() {
  // Applied again each frame, so a turning parent does not tilt the text.
  if (_animating) transform()->SetRotation(rotation);
}

void FloatGem::Finish() {
  // Cleared before despawning, so an OnDisable that follows returns early and does not kill tweens
  // from inside the fade's own completion.
  _animating = false;
  engine::Pool::Despawn(gameObject());
}

void FloatGem::OnDisable() {
  // Taken back early (the pool's give-back-all at a fight's end): no animation to finish.
  if (!_animating) return;
  _animating = false;
  engine::Tweens::Kill(transform());
  engine::Tweens::Kill(this);
}

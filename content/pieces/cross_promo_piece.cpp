/*
 * Builds the promotion area as a tree of GUI objects: a caption along the top and, below it, a row
 * whose layout group places the cells. The sizes derive from the cell side passed in, scaled
 * against the layout constants. CrossPromoList and CrossPromoItem run the row once it is built,
 * while a small watcher on the area's root polls the cells and switches the caption to match. The
 * cell frames and covers share one sprite, registered on first use.
 */
#include "content/pieces/cross_promo_piece.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/texture.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/layout_group.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/image/sprite_assets.h"
#include "platform/video/video_player.h"
#include "services/cross_promo/cross_promo_item.h"
#include "services/cross_promo/cross_promo_list.h"

namespace content {

namespace {
using engine::GameObject;
using L = CrossPromoAreaLayout;

// The caption shows only over a row with something in it: with no server, or before the
// downloads are in, the area stays empty rather than announcing games it does not show.
class CrossPromoCaption : public engine::Behaviour {
 public:
  engine::Ref<CrossPromoList> list;
  engine::Ref<GameObject> caption;

  // Polled every frame because cells can switch on or off at any time. The watcher sits on the
  // area and not on the caption, which it turns off itself.
  void Awake() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

 private:
  void Refresh() {
    auto* row = list.Get();
    auto* label = caption.Get();
    // Both references are set only after the component has been added, so a refresh before that
    // does nothing.
    if (!row || !label) return;
    bool any = false;
    // Empty references are skipped, and one active cell is enough. activeSelf is the cell's own
    // flag, so a hidden popup does not count as an empty row.
    for (auto& cell : row->Cells()) any |= cell && cell->gameObject()->activeSelf();
    if (label->activeSelf() != any) label->SetActive(any);
  }
};

// A white rounded square drawn once and shared: the frame of a cell, tinted by colour.
engine::SpritePtr RoundedSquare() {
  static const char* kPath = "UI/CrossPromo/Rounded";
  static bool made = false;
  if (!made) {
    made = true;
    static constexpr int n = 96;
    static constexpr float r = 22.0f;
    auto t = std::make_shared<engine::Texture>();
    t->name = kPath;
    t->width = t->height = n;
    // Painted the first time anything reads the pixels (the headless program draws none).
    t->pixels.PaintLater([](std::vector<uint8_t>& pixels) {
      // Everything starts opaque white and only alpha is written below, so the colour of the Image
      // alone decides the tint.
      pixels.assign(static_cast<size_t>(n) * n * 4, 255);
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          // qx and qy measure how far the pixel centre lies beyond the inner square of half-side
          // 48 - 22 = 26, and d is then the distance to the rounded edge, negative inside. Corner
          // pixel (0, 0): both are 21.5, d is about 8.4, alpha 0. Mid-edge pixel (0, 48): 21.5 and
          // 0, d = -0.5, alpha 255.
          float qx = std::max(0.0f, std::fabs(x + 0.5f - n / 2.0f) - (n / 2.0f - r));
          float qy = std::max(0.0f, std::fabs(y + 0.5f - n / 2.0f) - (n / 2.0f - r));
          float d = std::sqrt(qx * qx + qy * qy) - r;
          pixels[(static_cast<size_t>(y) * n + x) * 4 + 3] = static_cast<uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255);
        }
    });
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = kPath;
    sprite->texture = t;
    engine::SpriteAssets::Register(kPath, sprite);
  }
  return engine::SpriteAssets::Load(kPath);
}

engine::RectTransform* Inset(GameObject* go, float inset) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->Stretch();
  // On a stretched rect sizeDelta is relative to the parent, so an inset of 14 turns a 250 cell
  // into a 222 picture.
  rect->sizeDelta = {-2 * inset, -2 * inset};
  return rect;
}

CrossPromoItem* BuildCell(engine::Transform* row, int index, float side) {
  auto* go = GameObject::Create("Cell" + std::to_string(index), row);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {side, side};
  // Keeps the frame in proportion: a cell of 125 gets an inset of 7.
  const float inset = L::kInset * side / L::kCell;
  auto* frame = go->AddComponent<engine::Image>();
  frame->sprite = RoundedSquare();
  frame->color = {1.0f, 0.93f, 0.72f, 1.0f};
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = frame;
  go->AddComponent<engine::CanvasGroup>();
  auto* item = go->AddComponent<CrossPromoItem>();

  auto* image = GameObject::Create("Image", go->transform());
  Inset(image, inset);
  auto* picture = image->AddComponent<engine::Image>();
  // The picture, clip, cover and label all ignore the pointer, so a press anywhere on the cell
  // reaches the button's frame.
  picture->raycastTarget = false;
  item->ImageObj = picture;

  auto* video = GameObject::Create("Video", go->transform());
  Inset(video, inset);
  video->AddComponent<engine::Image>()->raycastTarget = false;
  item->VideoObj = video->AddComponent<engine::VideoPlayer>();

  // Created after the image and the clip so that it lies over both.
  auto* cover = GameObject::Create("Cover", go->transform());
  Inset(cover, inset);
  auto* shade = cover->AddComponent<engine::Image>();
  shade->sprite = RoundedSquare();
  shade->color = {0.16f, 0.22f, 0.36f, 1.0f};
  shade->raycastTarget = false;
  auto* dots = GameObject::Create("Label", cover->transform());
  dots->AddComponent<engine::RectTransform>()->Stretch();
  auto* label = dots->AddComponent<engine::Text>();
  label->text = "...";
  label->fontSize = static_cast<int>(side / 4);
  label->raycastTarget = false;
  // The whole object is handed over, not its Image, so hiding the cover hides the dots too.
  item->CoverObj = cover;
  return item;
}
}  // namespace

GameObject* BuildCrossPromoArea(engine::Transform* parent, float cell) {
  const float scale = cell / L::kCell, captionHeight = L::kCaption * scale;
  auto* area = GameObject::Create("CrossPromoArea", parent);
  area->AddComponent<engine::RectTransform>()->Stretch();

  auto* caption = GameObject::Create("Caption", area->transform());
  auto* captionRect = caption->AddComponent<engine::RectTransform>();
  captionRect->anchorMin = {0.0f, 1.0f};
  captionRect->anchorMax = {1.0f, 1.0f};
  // With the pivot on the top edge, the caption's height extends downwards from the top of the
  // area.
  captionRect->pivot = {0.5f, 1.0f};
  captionRect->sizeDelta = {0.0f, captionHeight};
  auto* text = caption->AddComponent<engine::Text>();
  text->text = "MORE GAMES";
  // The text stops shrinking at 33, reached at a scale of 0.75, to stay readable in small cells.
  text->fontSize = static_cast<int>(44 * std::max(0.75f, scale));
  text->fontStyle = engine::FontStyle::Bold;
  text->color = {1.0f, 0.9f, 0.55f, 1.0f};
  text->raycastTarget = false;

  auto* row = GameObject::Create("List", area->transform());
  auto* rowRect = row->AddComponent<engine::RectTransform>();
  rowRect->anchorMin = {0.0f, 0.0f};
  rowRect->anchorMax = {1.0f, 1.0f};
  // The row gives up the caption's height and moves down by half of it, so its bottom edge stays
  // on the area's: by default 64 shorter and 32 lower.
  rowRect->sizeDelta = {0.0f, -captionHeight};
  rowRect->anchoredPosition = {0.0f, -captionHeight / 2};
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = L::kSpacing * scale;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  auto* list = row->AddComponent<CrossPromoList>();
  for (int i = 0; i < L::kCells; ++i) BuildCell(row->transform(), i, cell);
  auto* watch = area->AddComponent<CrossPromoCaption>();
  watch->list = list;
  watch->caption = caption;
  // Hidden until the watcher finds an active cell.
  caption->SetActive(false);
  return area;
}

// Accepts a null area, and the true argument includes inactive objects, so the list is found in a
// closed popup.
CrossPromoList* FindCrossPromoList(GameObject* area) {
  return area ? area->GetComponentInChildren<CrossPromoList>(true) : nullptr;
}

}  // namespace content

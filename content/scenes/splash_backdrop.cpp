/*
 * Builds the backdrop as one canvas: overlapping colour bands first, then a plate carrying the two
 * words of the title. Places are given as anchors, fractions of the parent, so the bands stretch
 * with the canvas while the plate keeps a fixed size around one point. The images and texts have
 * raycasts switched off, and the canvas object is returned so that a caller can put its own
 * children on it.
 */
#include "content/scenes/splash_backdrop.h"

#include "content/pieces/popup_piece.h"
#include "platform/engine/game_object.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/ui_skin.h"

namespace content {

namespace {
using engine::GameObject;

// With a zero sizeDelta the rectangle is exactly the anchored slice: full width, from yMin to yMax
// of the parent's height.
GameObject* Band(GameObject* parent, const std::string& name, float yMin, float yMax, glm::vec4 color) {
  auto* go = GameObject::Create(name, parent->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0.0f, yMin};
  rect->anchorMax = {1.0f, yMax};
  rect->sizeDelta = {0.0f, 0.0f};
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return go;
}

}  // namespace

GameObject* BuildSplashBackdrop(const std::string& canvasName) {
  auto* canvas = GameObject::Create(canvasName);
  // The title plate fits a wide window whole.
  canvas->AddComponent<engine::Canvas>()->expand = true;
  // Sky fading into the grass of the battlefield, in a few bands.
  Band(canvas, "Sky", 0.0f, 1.0f, {0.20f, 0.42f, 0.72f, 1.0f});
  // The bands all start at the bottom edge and count on a later one covering an earlier one, so
  // SkyLow shows only from 0.36 to 0.55 and Hills from 0.26 to 0.36. Keep the order.
  Band(canvas, "SkyLow", 0.0f, 0.55f, {0.27f, 0.52f, 0.80f, 1.0f});
  Band(canvas, "Hills", 0.0f, 0.36f, {0.30f, 0.62f, 0.30f, 1.0f});
  Band(canvas, "Field", 0.0f, 0.26f, {0.36f, 0.70f, 0.33f, 1.0f});

  auto* title = GameObject::Create("Title", canvas->transform());
  auto* rect = title->AddComponent<engine::RectTransform>();
  // Both anchors on one point make sizeDelta the plate's own size.
  rect->anchorMin = rect->anchorMax = {0.5f, 0.68f};
  rect->sizeDelta = {1000.0f, 420.0f};
  // A dark plate under the name keeps it readable on the sky.
  auto* plate = engine::UiSkin::AddPanel(title, engine::PanelStyle::Dark);
  plate->raycastTarget = false;
  auto* top = GameObject::Create("Merge", title->transform());
  auto* topRect = top->AddComponent<engine::RectTransform>();
  // The upper half of the plate, 210 of its 420 units; the other word takes the lower half.
  topRect->anchorMin = {0.0f, 0.5f};
  topRect->anchorMax = {1.0f, 1.0f};
  topRect->sizeDelta = {0.0f, 0.0f};
  auto* topText = top->AddComponent<engine::Text>();
  topText->text = "MERGE";
  topText->fontSize = 150;
  engine::UiSkin::StyleText(topText, engine::TextStyle::Gold);
  topText->raycastTarget = false;
  auto* bottom = GameObject::Create("Battle", title->transform());
  auto* bottomRect = bottom->AddComponent<engine::RectTransform>();
  bottomRect->anchorMin = {0.0f, 0.0f};
  bottomRect->anchorMax = {1.0f, 0.5f};
  bottomRect->sizeDelta = {0.0f, 0.0f};
  auto* bottomText = bottom->AddComponent<engine::Text>();
  bottomText->text = "BATTLE";
  bottomText->fontSize = 150;
  engine::UiSkin::StyleText(bottomText, engine::TextStyle::Title);
  bottomText->raycastTarget = false;
  return canvas;
}

}  // namespace content

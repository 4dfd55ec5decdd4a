#include "content/pieces/popup_piece.h"

#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"

namespace content {

namespace {
using engine::GameObject;

const glm::vec4 kBackdrop{0.02f, 0.03f, 0.08f, 0.72f};
const glm::vec4 kPanelEdge{0.96f, 0.78f, 0.32f, 1.0f};
const glm::vec4 kPanel{0.17f, 0.21f, 0.36f, 1.0f};
const glm::vec4 kHeader{0.26f, 0.33f, 0.58f, 1.0f};
const glm::vec4 kBodyText{0.92f, 0.94f, 1.0f, 1.0f};
constexpr float kEdge = 10.0f;
constexpr float kHeaderHeight = 130.0f;

engine::RectTransform* Rect(GameObject* go, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                            glm::vec2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

engine::Image* Fill(GameObject* go, glm::vec4 color, bool takesTouches) {
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = takesTouches;
  return image;
}

glm::vec4 StyleColor(PopupButtonStyle style) {
  switch (style) {
    case PopupButtonStyle::Secondary: return {0.42f, 0.45f, 0.55f, 1.0f};
    case PopupButtonStyle::Danger: return {0.86f, 0.30f, 0.24f, 1.0f};
    case PopupButtonStyle::Primary: break;
  }
  return {0.28f, 0.72f, 0.34f, 1.0f};
}

}  // namespace

engine::Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                       glm::vec4 color) {
  auto* go = GameObject::Create(name, parent->transform());
  go->AddComponent<engine::RectTransform>()->Stretch();
  auto* label = go->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->raycastTarget = false;
  return label;
}

PopupFrame BuildPopupFrame(engine::Transform* parent, const std::string& name, const std::string& title,
                           const std::string& body, glm::vec2 panelSize) {
  PopupFrame frame;
  frame.root = GameObject::Create(name, parent);
  frame.root->AddComponent<engine::RectTransform>()->Stretch();
  Fill(frame.root, kBackdrop, true);  // the dim backdrop swallows touches meant for the level

  // A lighter rim around the panel, then the panel, its header strip and the texts.
  frame.panel = GameObject::Create("Panel", frame.root->transform());
  Rect(frame.panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize + glm::vec2(2 * kEdge));
  Fill(frame.panel, kPanelEdge, true);
  auto* inner = GameObject::Create("Inner", frame.panel->transform());
  Rect(inner, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-2 * kEdge, -2 * kEdge});
  Fill(inner, kPanel, false);
  auto* header = GameObject::Create("Header", inner->transform());
  Rect(header, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -kHeaderHeight / 2}, {0.0f, kHeaderHeight});
  Fill(header, kHeader, false);
  frame.title = AddLabel(header, "Title", title, 64);
  frame.title->fontStyle = engine::FontStyle::Bold;

  auto* bodyObject = GameObject::Create("Body", frame.panel->transform());
  // Between the header and the button row.
  Rect(bodyObject, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 40.0f}, {-120.0f, -kHeaderHeight - 260.0f});
  frame.body = bodyObject->AddComponent<engine::Text>();
  frame.body->text = body;
  frame.body->fontSize = 46;
  frame.body->color = kBodyText;
  frame.body->raycastTarget = false;

  frame.root->SetActive(false);
  return frame;
}

engine::Button* AddPopupButton(const PopupFrame& frame, const std::string& name, const std::string& label,
                               glm::vec2 position, PopupButtonStyle style, glm::vec2 size) {
  auto* go = GameObject::Create(name, frame.panel->transform());
  Rect(go, {0.5f, 0.0f}, {0.5f, 0.0f}, {position.x, position.y + 120.0f}, size);
  auto* image = Fill(go, StyleColor(style), true);
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = image;
  AddLabel(go, "Label", label, 50)->fontStyle = engine::FontStyle::Bold;
  return button;
}

engine::Button* AddPopupCloseButton(const PopupFrame& frame) {
  auto* go = GameObject::Create("BtnClose", frame.panel->transform());
  Rect(go, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f}, {110.0f, 110.0f});
  auto* image = Fill(go, StyleColor(PopupButtonStyle::Danger), true);
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = image;
  AddLabel(go, "Label", "X", 60)->fontStyle = engine::FontStyle::Bold;
  return button;
}

}  // namespace content

/*
 * Assembles a dialog in two stages: BuildPopupFrame creates the backdrop, panel, ribbon and body
 * and returns them as a PopupFrame, then the button functions hang their objects on that frame's
 * panel. The frame therefore has to exist before a button can be added. The root is left inactive,
 * so buttons can be added while nothing shows, and the caller activates it. Click handling is left
 * to the caller through the returned Button pointers.
 */
#include "content/pieces/popup_piece.h"

#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/gui/ui_skin.h"

namespace content {

namespace {
using engine::GameObject;
using engine::UiSkin;

const glm::vec4 kBackdrop{0.02f, 0.03f, 0.08f, 0.72f};
// The title ribbon straddles the panel's top edge.
const glm::vec4 kRibbon{0.22f, 0.56f, 0.95f, 1.0f};
// Also used in the body's height below, so a taller ribbon shrinks the text area by half the
// increase.
constexpr float kRibbonHeight = 150.0f;

// With both anchors on one point, size is the plain width and height; with anchors spread apart,
// it is added to the parent's extent, so negative values act as margins.
engine::RectTransform* Rect(GameObject* go, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                            glm::vec2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

engine::SkinColor StyleColor(PopupButtonStyle style) {
  switch (style) {
    case PopupButtonStyle::Secondary: return engine::SkinColor::Blue;
    case PopupButtonStyle::Danger: return engine::SkinColor::Red;
    case PopupButtonStyle::Primary: break;
  }
  // Primary ends up here, as would a value outside the enumerators.
  return engine::SkinColor::Green;
}

}  // namespace

engine::Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                       glm::vec4 color) {
  auto* go = GameObject::Create(name, parent->transform());
  go->AddComponent<engine::RectTransform>()->Stretch();
  auto* label = go->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  UiSkin::StyleText(label, engine::TextStyle::Light);
  // Set after the style, so that the caller's colour is the one that stays.
  label->color = color;
  label->raycastTarget = false;
  return label;
}

PopupFrame BuildPopupFrame(engine::Transform* parent, const std::string& name, const std::string& title,
                           const std::string& body, glm::vec2 panelSize) {
  PopupFrame frame;
  frame.root = GameObject::Create(name, parent);
  frame.root->AddComponent<engine::RectTransform>()->Stretch();
  auto* backdrop = frame.root->AddComponent<engine::Image>();
  backdrop->color = kBackdrop;  // the dim backdrop swallows touches meant for the level

  frame.panel = GameObject::Create("Panel", frame.root->transform());
  // The backdrop covers the whole screen; the panel is centred on the safe area, so its
  // close button never sits under a notch or a rounded corner.
  Rect(frame.panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize)->keepInSafeArea = true;
  UiSkin::AddPanel(frame.panel, engine::PanelStyle::Light);

  // A popup without a title (the results) puts its own ribbon on the panel.
  auto* header = GameObject::Create("Header", frame.panel->transform());
  Rect(header, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {panelSize.x - 120.0f, kRibbonHeight});
  auto* ribbon = UiSkin::AddPanel(header, engine::PanelStyle::Pill);
  ribbon->color = kRibbon;
  ribbon->raycastTarget = false;
  frame.title = UiSkin::AddLabel(header, "Title", title, 68, engine::TextStyle::Title);
  // The title label exists even when the ribbon is hidden, so frame.title is not null; text set on
  // it later stays unseen until the header is activated.
  header->SetActive(!title.empty());

  auto* bodyObject = GameObject::Create("Body", frame.panel->transform());
  // Between the ribbon and the button row.
  Rect(bodyObject, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 50.0f}, {-120.0f, -kRibbonHeight / 2 - 300.0f});
  frame.body = bodyObject->AddComponent<engine::Text>();
  frame.body->text = body;
  frame.body->fontSize = 46;
  UiSkin::StyleText(frame.body, engine::TextStyle::Dark);
  frame.body->raycastTarget = false;

  frame.root->SetActive(false);
  return frame;
}

engine::Button* AddPopupButton(const PopupFrame& frame, const std::string& name, const std::string& label,
                               glm::vec2 position, PopupButtonStyle style, glm::vec2 size) {
  auto* go = GameObject::Create(name, frame.panel->transform());
  // Measured from the middle of the panel's bottom edge: a position of {0, 0} puts the button 130
  // units above that edge.
  Rect(go, {0.5f, 0.0f}, {0.5f, 0.0f}, {position.x, position.y + 130.0f}, size);
  engine::Button* button = UiSkin::AddButton(go, StyleColor(style));
  UiSkin::AddLabel(go, "Label", label, 54, engine::TextStyle::Light);
  return button;
}

engine::Button* AddPopupCloseButton(const PopupFrame& frame) {
  auto* go = GameObject::Create("BtnClose", frame.panel->transform());
  // Placed 10 units in from the corner on both axes, less than half the button's size, so it
  // overhangs the panel.
  Rect(go, {1.0f, 1.0f}, {1.0f, 1.0f}, {-10.0f, -10.0f}, {120.0f, 124.0f});
  engine::Button* button = UiSkin::AddButton(go, engine::SkinColor::Red);
  UiSkin::AddIcon(go, "Icon", "Close", {0.0f, 4.0f}, {64.0f, 64.0f});
  return button;
}

}  // namespace content

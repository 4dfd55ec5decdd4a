// The one place that builds the look of the game's dialogs, from the UI skin: a dim
// full-screen backdrop that takes every touch, a centred cream card with a title ribbon on
// its top edge, a body text, and chunky buttons in a few styles. Every popup is built from
// these, so a change of look happens here.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace content {

enum class PopupButtonStyle { Primary, Secondary, Danger };

struct PopupFrame {
  engine::GameObject* root = nullptr;   // the popup's object: full screen, inactive
  engine::GameObject* panel = nullptr;  // the panel that punches (PopupBase::MainObj)
  engine::Text* title = nullptr;
  engine::Text* body = nullptr;
};

// A popup frame under parent (a canvas). The root starts inactive; an empty title leaves
// the ribbon ("Header") hidden.
PopupFrame BuildPopupFrame(engine::Transform* parent, const std::string& name, const std::string& title,
                           const std::string& body, glm::vec2 panelSize = {880.0f, 640.0f});

// A button on the panel; position is from the panel's centre (canvas units).
engine::Button* AddPopupButton(const PopupFrame& frame, const std::string& name, const std::string& label,
                               glm::vec2 position, PopupButtonStyle style = PopupButtonStyle::Primary,
                               glm::vec2 size = {360.0f, 140.0f});

// The red close button in the panel's top-right corner.
engine::Button* AddPopupCloseButton(const PopupFrame& frame);

// A text label stretched over parent, not taking touches.
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                       glm::vec4 color = {1.0f, 1.0f, 1.0f, 1.0f});

}  // namespace content

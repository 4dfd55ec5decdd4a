// Screen points of what a tutorial points at, and the hand's own positions for them: a
// UI element is pointed at in the middle of its rectangle, a scene object where the main
// camera sees it. A hand on a canvas takes canvas units; one in the scene, world points.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}
class TutorialHand;

namespace tutorial {

// Where the object is on screen (pixels, origin bottom-left); none for a scene object
// when there is no main camera.
std::optional<glm::vec2> ScreenPointOf(const engine::GameObject* go);
// The hand's position for a screen point.
glm::vec3 HandPosition(const TutorialHand& hand, const glm::vec2& screen);
// Taps at / drags between screen points.
void PointHandAt(TutorialHand& hand, const glm::vec2& screen);
void ShowHandDrag(TutorialHand& hand, const glm::vec2& from, const glm::vec2& to);

}  // namespace tutorial

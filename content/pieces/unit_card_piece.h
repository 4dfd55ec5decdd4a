// The cards of the unit collection, as templates the collection popup copies: an obtained
// unit's card (portrait, name, health and damage) and a locked card (the portrait as a dark
// silhouette under a padlock and a question mark). Also the plain portrait image the reward
// popups show a unit with.
#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace content {

struct UnitCardNames {
  static constexpr const char* Unlocked = "UI/UnitCard";
  static constexpr const char* Locked = "UI/UnitCardLocked";
};

// Registers both templates (again on each call: the latest build wins).
void RegisterUnitCardTemplates();

// An image for a unit's portrait, centred at `position` on its parent, not taking touches;
// its sprite is set when a unit is shown.
engine::Image* Portrait(engine::GameObject* parent, const std::string& name, glm::vec2 position, float size);

}  // namespace content

/*
 * Converts races, teams and unit records to text or JSON and back. Reading does not stop at a bad
 * member: it appends a message to the caller's list and carries on with the default.
 */
#include "game/units/unit_types.h"

#include "platform/engine/number_text.h"

std::string ToString(Race race) {
  switch (race) {
    case Race::Ranger: return "Ranger";
    case Race::Melee: return "Melee";
  }
  return std::to_string(static_cast<int32_t>(race));
}

std::string ToString(Team team) {
  switch (team) {
    case Team::Player: return "Player";
    case Team::Enemy: return "Enemy";
  }
  return std::to_string(static_cast<int32_t>(team));
}

nlohmann::ordered_json UnitEntity::ToJson() const {
  return nlohmann::ordered_json{{"level", level}, {"race", static_cast<int32_t>(race)}};
}

UnitEntity UnitEntity::FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems) {
  UnitEntity e;
  // find() on a non-object simply returns end(), so without this test such a value would pass as a
  // default entity with no problem noted.
  if (!object.is_object()) {
    problems.push_back("a unit is not an object");
    return e;
  }
  if (auto it = object.find("level"); it != object.end()) {
    auto v = engine::JsonIntegerAs<int32_t>(*it);
    if (v && *v >= 0) e.level = *v;
    else problems.push_back("level is not a unit level");
  }
  if (auto it = object.find("race"); it != object.end()) {
    auto v = engine::JsonIntegerAs<int32_t>(*it);
    // The range check comes before the cast, so a stored 2 never becomes a Race; the entity stays
    // Ranger.
    if (v && (*v == static_cast<int32_t>(Race::Ranger) || *v == static_cast<int32_t>(Race::Melee)))
      e.race = static_cast<Race>(*v);
    else problems.push_back("race is neither 0 nor 1");
  }
  return e;
}

// The shared unit types: the two races, the two teams and UnitEntity, the plain record
// that names a unit kind (level and race) without creating it. Their integer values are
// stored in the player's save data and must never change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

enum class Race : int32_t { Ranger = 0, Melee = 1 };
enum class Team : int32_t { Player = 0, Enemy = 1 };

// "Ranger" / "Melee" ("Player" / "Enemy", also the scene tag of a team's units); the
// number for a value outside the enum.
std::string ToString(Race race);
std::string ToString(Team team);

struct UnitEntity {
  int32_t level = 0;
  Race race = Race::Ranger;

  UnitEntity() = default;
  UnitEntity(int32_t level, Race race) : level(level), race(race) {}
  bool operator==(const UnitEntity&) const = default;

  // The stored form, as in the saved layout: {"level":<int>,"race":<int>}. Reading starts
  // from a new entity; a member missing keeps its value, a wrong one (not a 32-bit integer,
  // a negative level, a race that is neither 0 nor 1) is noted in problems and kept too.
  nlohmann::ordered_json ToJson() const;
  static UnitEntity FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems);
};

// Stored as {"level":<int>,"race":<int>}.
inline void to_json(nlohmann::ordered_json& j, const UnitEntity& e) { j = e.ToJson(); }
inline void to_json(nlohmann::json& j, const UnitEntity& e) {
  j = nlohmann::json{{"level", e.level}, {"race", static_cast<int32_t>(e.race)}};
}

// The two races and teams of the game and UnitEntity, the record that names a unit kind
// (the value type of the saved board layout). Their integers are stored in save data.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

enum class Race : int32_t { Ranger = 0, Melee = 1 };
enum class Team : int32_t { Player = 0, Enemy = 1 };

// "Ranger" / "Melee" ("Player" / "Enemy"); the number for a value outside the enum.
std::string ToString(Race race);
std::string ToString(Team team);

struct UnitEntity {
  int32_t level = 0;
  Race race = Race::Ranger;

  UnitEntity() = default;
  UnitEntity(int32_t level_, Race race_) : level(level_), race(race_) {}
  bool operator==(const UnitEntity&) const = default;
};

// JSON form: {"level": 3, "race": 1} (enumerations as numbers).
inline void to_json(nlohmann::json& j, const UnitEntity& e) {
  j = nlohmann::json{{"level", e.level}, {"race", static_cast<int32_t>(e.race)}};
}
inline void from_json(const nlohmann::json& j, UnitEntity& e) {
  e.level = j.value("level", 0);
  e.race = static_cast<Race>(j.value("race", 0));
}
inline void to_json(nlohmann::ordered_json& j, const UnitEntity& e) {
  j = nlohmann::ordered_json{{"level", e.level}, {"race", static_cast<int32_t>(e.race)}};
}
inline void from_json(const nlohmann::ordered_json& j, UnitEntity& e) {
  e.level = j.value("level", 0);
  e.race = static_cast<Race>(j.value("race", 0));
}

#include "game/units/unit_types.h"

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

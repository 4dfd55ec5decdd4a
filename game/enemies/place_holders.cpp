/*
 * Keeps each placeholder's object name in step with its fields, so a test layout can be read from
 * the names alone, and supplies the boss list.
 */
#include "game/enemies/place_holders.h"

namespace {
std::string EntityName(const UnitEntity& entity) { return ToString(entity.race) + "-" + std::to_string(entity.level); }
}  // namespace

const std::vector<std::pair<std::string, int>>& BossPlaceHolder::BossChoices() {
  // Built on the first call and then shared, so the returned reference stays valid.
  static const std::vector<std::pair<std::string, int>> choices = {
      {"Ceberus", 1}, {"Green Dragon", 2}, {"Raptor1", 3}, {"Raptor2", 4}, {"Red Dragon", 5}};
  return choices;
}

void BossPlaceHolder::OnValidate() { gameObject()->SetName("Boss-" + std::to_string(boss)); }
void EnemyPlaceHolder::OnValidate() { gameObject()->SetName(EntityName(entity)); }
void PlayerPlaceHolder::OnValidate() { gameObject()->SetName(EntityName(entity)); }

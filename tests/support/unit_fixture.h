// Small battle fixtures: bare units (no model) placed by hand, with their own stat
// records, optional health-bar overlay, and a log of hits and deaths.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/units/unit.h"
#include "platform/render/healthbar_overlay.h"
#include "tests/support/engine_fixture.h"

class UnitFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override;

  // A unit on an object tagged with its team, with a 0.6 x 1.1 x 0.6 box collider on the
  // layer "Unit"; health is read on the next frame.
  Unit* MakeUnit(const std::string& name, Team team, Race race, glm::vec3 position, UnitStat stat);
  UnitStat Stat(int health, int damage, int hitCount = 1, float attackRate = 1.0f) const;
  // Installs OnHit/OnDie recorders on a unit.
  void Watch(Unit* unit);

  engine::HealthbarOverlay* overlay = nullptr;
  std::vector<std::string> deaths;
  int hits = 0;
};

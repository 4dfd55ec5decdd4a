// A small level scene for the board: a camera looking straight down on the 15 cells, a
// catalog of four levels per race, and a battle controller stand-in that records what
// the board asks of it.
#pragma once

#include <map>
#include <vector>

#include "game/battle/i_battle_controller.h"
#include "game/board/field.h"
#include "game/units/unit.h"
#include "game/units/unit_manager.h"
#include "tests/support/engine_fixture.h"

namespace engine { class Camera; }

class FakeBattleController : public engine::Behaviour, public IBattleController {
 public:
  struct Created { int level; Race race; bool isMerge; };

  bool playing = false;
  int saves = 0;
  int buttonUpdates = 0;
  std::vector<Created> created;
  Field* field = nullptr;

  bool IsPlaying() const override { return playing; }
  Unit* CreateUnit(int level, Race race, const glm::vec3& position, const glm::vec3& scale, Team team,
                   bool isMerge) override;
  void UpdateButtonStatus() override { ++buttonUpdates; }
  void Save() override;
};

class BoardTest : public testing_support::EngineTest {
 protected:
  static constexpr int kLevels = 4;  // top level is 3

  void SetUp() override;
  // The fixture's camera looks straight down on the board, so a unit under the finger
  // has the finger's viewport point; a test may use another camera.
  virtual engine::Camera* BuildCamera();

  // A player unit of (level, race) standing on cell `index`.
  Unit* Put(int index, int level, Race race);
  // "M2" / "R0" for every occupied cell.
  std::map<int, std::string> Board() const;
  glm::vec2 ScreenOf(const glm::vec3& world) const;
  glm::vec3 CellPosition(int index) const;
  // Drags with touches from cell `from` to cell `to`, or to a screen point.
  void Drag(int from, int to);
  void DragToScreen(int from, const glm::vec2& end);

  Field* field = nullptr;
  FakeBattleController* controller = nullptr;
  UnitManager* catalog = nullptr;
  engine::Camera* camera = nullptr;
};

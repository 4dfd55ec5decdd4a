// The hand-laid battle: GameFakeController on its FieldFake board.
#include <gtest/gtest.h>

#include "game/battle/field_fake.h"
#include "game/battle/game_fake_controller.h"
#include "game/board/board_automation.h"
#include "game/save/data_manager.h"
#include "platform/gui/selectable.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
using namespace engine;

// Plays the hand-laid level from unit creation through a merge and a move to a finished fight. The
// tests reach the controller and the board through base pointers, so a dynamic_cast first proves
// that the scene built the fake types.
TEST_F(BattleTest, FakeControllerScalesUnitsByLevel) {
  Start("LevelFake");
  auto* fake = dynamic_cast<GameFakeController*>(controller);
  ASSERT_NE(fake, nullptr);
  struct Case {
    int level;
    float scale;
  };
  // The expected scale grows by 0.05 a level from 1.0: level 4 gives 1.2 and level 10 gives 1.5.
  for (const Case c : {Case{0, 1.0f}, Case{4, 1.2f}, Case{10, 1.5f}}) {
    Unit* unit = fake->CreateUnit(c.level, Race::Melee, glm::vec3(0.0f, 0.0f, 6.0f), glm::vec3(1.0f), Team::Player);
    ASSERT_NE(unit, nullptr);
    glm::vec3 s = unit->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, c.scale);
    EXPECT_FLOAT_EQ(s.y, c.scale);
    EXPECT_FLOAT_EQ(s.z, c.scale);
  }
}

TEST_F(BattleTest, FakeBoardPlaysTheMergeSoundOnceAndTheScenePlaysOut) {
  Start("LevelFake");
  ASSERT_NE(dynamic_cast<FieldFake*>(controller->field), nullptr);
  // The hand-laid armies stand on the board and the enemy field.
  EXPECT_EQ(Board(), (std::map<int, std::string>{{1, "M0"}, {2, "M0"}, {3, "R1"}, {7, "M2"}, {11, "R1"}}));
  EXPECT_EQ(controller->enemyTeam().size(), 4u);
  sounds.played.clear();

  std::string error;
  // Cells 1 and 2 both hold M0, so the drag merges them into M1 on cell 2 and empties cell 1.
  ASSERT_TRUE(DragCell(*controller->field, 1, 2, error)) << error;
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Audios/Merge"});
  EXPECT_EQ(Board(), (std::map<int, std::string>{{2, "M1"}, {3, "R1"}, {7, "M2"}, {11, "R1"}}));
  EXPECT_EQ(Saved(), Board());
  EXPECT_FLOAT_EQ(controller->GetUnit(2)->transform()->localScale().x, 1.05f);
  // A move is not a merge.
  ASSERT_TRUE(DragCell(*controller->field, 3, 4, error)) << error;
  // The count stays at the one sound of the merge, since cell 4 was empty.
  EXPECT_EQ(sounds.played.size(), 1u);

  controller->fightButton->onClick.Invoke();
  EXPECT_TRUE(controller->IsPlaying());
  // Gives the fight up to 120 seconds of game time and leaves the loop as soon as it ends.
  for (int s = 0; s < 120 && controller->IsPlaying(); ++s) RunSeconds(1.0);
  ASSERT_FALSE(controller->IsPlaying());
  EXPECT_EQ(log->Count("WIN") + log->Count("LOSE"), 1);
  // The time scale is the fake's own business: left as it was.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace

// drag_cell and the "board" state field, as scripts see them.
#include <gtest/gtest.h>

#include "game/board/board_automation.h"
#include "platform/engine/automation.h"
#include "tests/game/board/board_fixture.h"

namespace {
using Json = engine::Automation::Json;

// Sends drag_cell commands through the automation layer the way a script would, and checks the
// answer, the state field and the board behind them. The fixture registers the board commands
// after the base setup has prepared the board. Put places units directly, so a test's starting
// layout does not depend on the command it examines.
class BoardAutomationTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    RegisterBoardAutomation();
  }
};

TEST_F(BoardAutomationTest, DragCellMovesTheUnitAndReportsTheBoard) {
  Put(2, 1, Race::Melee);
  Put(9, 0, Race::Ranger);
  Json result = engine::Automation::Execute(Json{{"do", "drag_cell"}, {"from", 2}, {"to", 12}});
  ASSERT_TRUE(result["ok"].get<bool>()) << result.dump();
  // Keys are cell numbers as text. Cell 2 is missing because its unit moved to 12.
  Json expected = Json::parse(R"({"9":{"level":0,"race":"Ranger"},"12":{"level":1,"race":"Melee"}})");
  EXPECT_EQ(result["board"], expected);
  EXPECT_EQ(engine::Automation::State()["board"], expected);

  // The "board" option drops the layout from the answer but not the move itself, which the check
  // of the real board confirms.
  Json narrow = engine::Automation::Execute(Json{{"do", "drag_cell"}, {"from", 12}, {"to", 3}, {"board", false}});
  ASSERT_TRUE(narrow["ok"].get<bool>()) << narrow.dump();
  EXPECT_TRUE(narrow.contains("frame"));
  EXPECT_FALSE(narrow.contains("board")) << "asked to leave the board out";
  EXPECT_EQ(Board(), (std::map<int, std::string>{{3, "M1"}, {9, "R0"}}));
}

TEST_F(BoardAutomationTest, BadDragsAreErrors) {
  Put(2, 1, Race::Melee);
  // The bad values cover both ends of the command, so neither "from" nor "to" may be cut down to
  // 32 bits before its range is checked. The last number is the largest unsigned 64-bit value,
  // which a signed one cannot hold.
  const Json cases[] = {
      {{"do", "drag_cell"}, {"from", 3}, {"to", 4}},    // empty cell
      {{"do", "drag_cell"}, {"from", 2}, {"to", 15}},   // no such cell
      {{"do", "drag_cell"}, {"from", -1}, {"to", 4}},
      {{"do", "drag_cell"}, {"from", "2"}, {"to", 4}},  // not a number
      {{"do", "drag_cell"}, {"to", 4}},
      // Past 32 bits: their low bits name cells 2 and 4, but they are no cells.
      {{"do", "drag_cell"}, {"from", 4294967298LL}, {"to", 4}},
      {{"do", "drag_cell"}, {"from", 2}, {"to", 4294967300LL}},
      {{"do", "drag_cell"}, {"from", 2}, {"to", Json::parse("18446744073709551615")}},
  };
  for (const Json& c : cases) {
    Json result = engine::Automation::Execute(c);
    EXPECT_FALSE(result["ok"].get<bool>()) << c.dump();
    EXPECT_TRUE(result.contains("error")) << c.dump();
  }
  EXPECT_EQ(Board(), (std::map<int, std::string>{{2, "M1"}}));
  // An unchanged board alone would not show a needless save, so the controller's counter is
  // checked as well.
  EXPECT_EQ(controller->saves, 0);
}

}  // namespace

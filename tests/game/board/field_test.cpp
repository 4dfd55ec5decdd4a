// Drops on the merge board through real touches: move, merge, swap, the nearest-cell
// bound, delete mode, and the moments when the board must ignore the finger.
#include <gtest/gtest.h>

#include <cstdio>

#include <glm/geometric.hpp>

#include "game/save/data_manager.h"
#include "platform/engine/screen.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/input/input.h"
#include "tests/game/board/board_fixture.h"

namespace {
using namespace engine;
using Layout = std::map<int, std::string>;

// One drop: the units to place, the cells to drag between, and the layout expected afterwards. The
// merges number serves as the expected count of both button updates and created units.
struct DropCase {
  const char* name;
  std::vector<std::tuple<int, int, Race>> units;  // cell, level, race
  int from, to;
  Layout after;
  int merges;
};
// ctest lists a case by what gtest prints of it: the name, not the bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DropTest : public BoardTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, LeavesTheBoardAsExpectedAndSaves) {
  const DropCase& c = GetParam();
  for (auto& [cell, level, race] : c.units) Put(cell, level, race);
  Drag(c.from, c.to);
  // Positions are compared below, so a swapped unit must have finished its glide by then.
  Step(20);  // let a swap glide end
  EXPECT_EQ(Board(), c.after);
  // One save is expected for every case, even when the unit is dropped back on its own cell.
  EXPECT_EQ(controller->saves, 1);
  EXPECT_EQ(controller->buttonUpdates, c.merges);
  // ASSERT rather than EXPECT, because created[0] is read next and must exist when a merge is
  // expected.
  ASSERT_EQ(static_cast<int>(controller->created.size()), c.merges);
  if (c.merges) {
    EXPECT_TRUE(controller->created[0].isMerge);
  }
  EXPECT_FALSE(field->dragging());
  // Every unit stands on its own cell again.
  for (auto& ref : field->placeableBoxes) {
    if (Unit* unit = ref->unit()) {
      EXPECT_EQ(unit->index, ref->index);
      EXPECT_LT(glm::distance(unit->transform()->position(), ref->transform()->position()), 1e-4f);
    }
  }
}

// Equal race and level merge into the next level on the target cell: M2 from cell 0 onto M2 on
// cell 6 leaves one M3 on 6. Level 3 is the top of the catalog, so two R3 swap instead; their
// layout looks the same as before, and it is the merge count of 0 that tells this apart from a
// merge. A different race or level also swaps.
INSTANTIATE_TEST_SUITE_P(
    Board, DropTest,
    testing::Values(
        DropCase{"OwnCell", {{2, 1, Race::Melee}}, 2, 2, {{2, "M1"}}, 0},
        DropCase{"EmptyCell", {{2, 1, Race::Melee}}, 2, 8, {{8, "M1"}}, 0},
        DropCase{"EqualUnitsMerge", {{0, 2, Race::Melee}, {6, 2, Race::Melee}}, 0, 6, {{6, "M3"}}, 1},
        DropCase{"TopLevelSwaps", {{0, 3, Race::Ranger}, {1, 3, Race::Ranger}}, 0, 1, {{0, "R3"}, {1, "R3"}}, 0},
        DropCase{"OtherRaceSwaps", {{3, 1, Race::Melee}, {4, 1, Race::Ranger}}, 3, 4, {{3, "R1"}, {4, "M1"}}, 0},
        DropCase{"OtherLevelSwaps", {{10, 0, Race::Melee}, {14, 2, Race::Melee}}, 10, 14, {{10, "M2"}, {14, "M0"}}, 0}),
    [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// The cell under a held unit shows what letting go would do.
struct LightCase {
  // The name doubles as the gtest parameter name, so it must be unique within the suite and made
  // of letters, digits or underscores.
  const char* name;
  std::vector<std::tuple<int, int, Race>> units;  // cell, level, race
  int from, to;
  PlaceBox::DropLight light;
};
void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }

class DropLightTest : public BoardTest, public testing::WithParamInterface<LightCase> {};

// Repeats the touch path of DragToScreen but stops before the release, because the light has to be
// read while the finger is still down. The release then has to clear it.
TEST_P(DropLightTest, TheHeldOverCellShowsTheDrop) {
  const LightCase& c = GetParam();
  for (auto& [cell, level, race] : c.units) Put(cell, level, race);
  const glm::vec2 start = ScreenOf(CellPosition(c.from)), end = ScreenOf(CellPosition(c.to));
  InputInjector::TouchDown(start);
  Step();
  for (int i = 1; i <= 10; ++i) {
    InputInjector::TouchMove(start + (end - start) * (static_cast<float>(i) / 10.0f));
    Step();
  }
  PlaceBox* target = field->GetPlaceableBox(c.to);
  EXPECT_EQ(field->rememberedBox(), target);
  // The optional is dereferenced on the next line, so an unlit cell has to end the test here.
  ASSERT_TRUE(target->light().has_value());
  EXPECT_EQ(*target->light(), c.light);
  // No other cell may stay lit, including the ones that the finger crossed on its way.
  for (auto& ref : field->placeableBoxes)
    if (ref.Get() != target) EXPECT_FALSE(ref->light().has_value()) << "cell " << ref->index;
  InputInjector::TouchUp(end);
  Step();
  EXPECT_FALSE(target->light().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Board, DropLightTest,
    testing::Values(
        LightCase{"EmptyCell", {{2, 1, Race::Melee}}, 2, 8, PlaceBox::DropLight::Fits},
        LightCase{"EqualUnitsMerge", {{0, 2, Race::Melee}, {6, 2, Race::Melee}}, 0, 6, PlaceBox::DropLight::Fits},
        LightCase{"TopLevelSwaps", {{0, 3, Race::Ranger}, {1, 3, Race::Ranger}}, 0, 1, PlaceBox::DropLight::Swap},
        LightCase{"OtherRaceSwaps", {{3, 1, Race::Melee}, {4, 1, Race::Ranger}}, 3, 4, PlaceBox::DropLight::Swap}),
    [](const testing::TestParamInfo<LightCase>& info) { return std::string(info.param.name); });

// Levels 1 and 2 cannot merge, so cell 1 would need a swap, and a swap sends the other unit to the
// dragged unit's own cell. With index -1 there is no such cell and the drop is refused. The empty
// cell 5 needs no swap, so the same unit still fits there.
TEST_F(BoardTest, AUnitWithoutACellOfItsOwnCannotSwapAndTheCellShowsRed) {
  Unit* stray = Put(0, 1, Race::Melee);
  Put(1, 2, Race::Melee);
  stray->index = -1;  // lost its cell (a board restored from a damaged save)
  EXPECT_EQ(field->DropLightFor(stray, field->GetPlaceableBox(1)), PlaceBox::DropLight::Refused);
  EXPECT_EQ(field->DropLightFor(stray, field->GetPlaceableBox(5)), PlaceBox::DropLight::Fits);
}

TEST_F(BoardTest, LiftingTheUnitJustMovedLightsItsCellAgain) {
  Put(2, 1, Race::Melee);
  Drag(2, 8);
  // The drop left cell 8 remembered and unlit; the next drag starts over it.
  PlaceBox* cell = field->GetPlaceableBox(8);
  ASSERT_EQ(field->rememberedBox(), cell);
  ASSERT_FALSE(cell->light().has_value());
  InputInjector::TouchDown(ScreenOf(CellPosition(8)));
  Step();
  // A nudge of two pixels keeps the finger over cell 8. The remembered cell therefore does not
  // change, and the light has to come back without such a change.
  InputInjector::TouchMove(ScreenOf(CellPosition(8)) + glm::vec2(2.0f, 0.0f));
  Step();
  ASSERT_TRUE(cell->light().has_value());
  EXPECT_EQ(*cell->light(), PlaceBox::DropLight::Fits);
  InputInjector::TouchUp(ScreenOf(CellPosition(8)));
  Step();
}


// Both units are at the top level, so the drop swaps them. The cells and the other unit's index
// change at once, while its position follows over time.
TEST_F(BoardTest, SwappedUnitGlidesToTheOriginInAQuarterSecond) {
  Unit* dragged = Put(0, 3, Race::Melee);
  Unit* other = Put(1, 3, Race::Melee);
  Drag(0, 1);
  EXPECT_EQ(field->GetPlaceableBox(0)->unit(), other);
  EXPECT_EQ(field->GetPlaceableBox(1)->unit(), dragged);
  EXPECT_EQ(other->index, 0);
  // Still on its way shortly after the drop, there once 0.25 s have passed.
  EXPECT_GT(glm::distance(other->transform()->position(), CellPosition(0)), 0.1f);
  // The frames that ran since the release count towards the glide too, so a further 0.25 s is
  // enough for it to end.
  RunSeconds(0.25);
  EXPECT_LT(glm::distance(other->transform()->position(), CellPosition(0)), 1e-4f);
}

// The bound lies at a distance of sqrt(2), about 1.41421, and a point exactly on it finds no cell.
// The offset (-1, 0, 0.999) has length sqrt(1.998001), about 1.41351, and still finds cell 0.
TEST_F(BoardTest, NearestCellBoundIsStrict) {
  // Cell 0 is a corner: -x and +z lead away from every other cell.
  const glm::vec3 cell = CellPosition(0);
  struct Case { glm::vec3 offset; bool near; };
  const Case cases[] = {
      {{-1.0f, 0.0f, 1.0f}, false},  // exactly sqrt(2) away
      {{0.0f, 1.0f, 1.0f}, false},   // height counts too
      {{-1.0f, 0.0f, 0.999f}, true},
      {{0.0f, 0.0f, 0.0f}, true},
  };
  for (const auto& c : cases) {
    PlaceBox* box = field->GetNearestBox(cell + c.offset);
    EXPECT_EQ(box, c.near ? field->GetPlaceableBox(0) : nullptr) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
  }
  // Half way between two cells both are equally near: the earlier one wins.
  glm::vec3 middle = (CellPosition(7) + CellPosition(8)) * 0.5f;
  EXPECT_EQ(field->GetNearestBox(middle), field->GetPlaceableBox(7));
}

// Index -1 asks for the first free cell: 0 on an empty board, 1 once cell 0 is taken, and nullptr
// when the board is full. An index of kCells is one past the last cell and gives nullptr as well.
TEST_F(BoardTest, FreeCellsAndFullBoard) {
  EXPECT_EQ(field->GetPlaceableBox(-1), field->GetPlaceableBox(0));
  Put(0, 0, Race::Melee);
  EXPECT_EQ(field->GetPlaceableBox(-1), field->GetPlaceableBox(1));
  for (int i = 1; i < Field::kCells; ++i) Put(i, 0, Race::Ranger);
  EXPECT_TRUE(field->IsFull());
  EXPECT_EQ(field->GetPlaceableBox(-1), nullptr);
  EXPECT_EQ(field->GetPlaceableBox(Field::kCells), nullptr);
}

TEST_F(BoardTest, TouchesDoNothingDuringAFight) {
  Put(2, 0, Race::Melee);
  // Set after Put and before the drag, so the whole touch sequence from press to release falls
  // within the fight.
  controller->playing = true;
  Drag(2, 8);
  EXPECT_EQ(Board(), (Layout{{2, "M0"}}));
  EXPECT_EQ(controller->saves, 0);
  EXPECT_EQ(field->selectedUnit(), nullptr);
}

}  // namespace

namespace {

// One release in delete mode. The height is a fraction of the screen, measured from the bottom,
// and savedUnits says whether a second unit stands on the board.
struct DeleteCase {
  float viewportY;
  int savedUnits;
  bool deleted;
};
void PrintTo(const DeleteCase& c, std::ostream* os) {
  *os << "viewport y " << c.viewportY << ", " << c.savedUnits << " units";
}

class DeleteModeTest : public BoardTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteModeTest, RemovesOnlyBelowTheLineAndNeverTheLastUnit) {
  const DeleteCase& c = GetParam();
  Unit* unit = Put(7, 1, Race::Melee);
  // The second unit goes on cell 0, away from the dragged one, and its save entry is what makes
  // the unit on cell 7 not the last.
  if (c.savedUnits > 1) Put(0, 0, Race::Ranger);
  field->isDeleteMode = true;
  // Tells after the drop whether the unit still exists. The raw pointer is used again only in the
  // cases where the unit survives.
  engine::Ref<Unit> ref(unit);
  DragToScreen(7, {static_cast<float>(engine::Screen::width()) * 0.5f,
                   static_cast<float>(engine::Screen::height()) * c.viewportY});
  Step();  // destruction lands at the end of the frame
  EXPECT_TRUE(log->Contains("Screen position: ("));
  EXPECT_EQ(!ref, c.deleted);
  EXPECT_EQ(field->GetPlaceableBox(7)->placeable, c.deleted);
  if (!c.deleted) {
    EXPECT_LT(glm::distance(unit->transform()->position(), CellPosition(7)), 1e-4f);
  }
  // A refused deletion saves once as well; the difference shows in whether key 7 is still in the
  // save.
  EXPECT_EQ(controller->saves, 1);
  EXPECT_EQ(DataManager::Instance().SaveGameData.Units.count(7), c.deleted ? 0u : 1u);
}

// With two units, a release at 0.34 deletes and one at 0.35 does not. With a single unit even
// 0.10, far below the line, keeps it.
INSTANTIATE_TEST_SUITE_P(Board, DeleteModeTest,
                         testing::Values(DeleteCase{0.34f, 2, true}, DeleteCase{0.35f, 2, false},
                                         DeleteCase{0.34f, 1, false}, DeleteCase{0.10f, 1, false}));

TEST_F(BoardTest, DeleteModeLogsTheViewportPoint) {
  Put(7, 1, Race::Melee);
  Put(0, 0, Race::Ranger);
  field->isDeleteMode = true;
  DragToScreen(7, {static_cast<float>(engine::Screen::width()) * 0.25f, static_cast<float>(engine::Screen::height()) * 0.5f});
  // Starting at -1 makes the checks below fail if no log line matches. A line counts only when
  // both numbers were read from it, hence the comparison with 2.
  float x = -1, y = -1;
  for (const auto& text : log->Texts())
    if (std::sscanf(text.c_str(), "Screen position: (%f, %f)", &x, &y) == 2) break;
  EXPECT_NEAR(x, 0.25f, 1e-4f);
  EXPECT_NEAR(y, 0.5f, 1e-4f);
}

TEST_F(BoardTest, TouchOverAButtonPicksNothing) {
  Unit* unit = Put(7, 1, Race::Melee);
  Put(2, 0, Race::Ranger);
  const glm::vec2 over = ScreenOf(CellPosition(7));
  {
    engine::Engine::ConstructionScope scope;
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* button = engine::GameObject::Create("BuyButton", canvas->transform());
    auto* rect = button->AddComponent<engine::RectTransform>();
    // With both anchors in the lower left corner, anchoredPosition counts from that corner and
    // sizeDelta is the full size, so the touch point can be used directly as the button's
    // position.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = {200, 120};
    rect->anchoredPosition = over;
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
  }
  Step();
  // Confirms the setup first: the button has to cover cell 7 but not cell 2, or the two halves of
  // the test would prove nothing.
  ASSERT_TRUE(field->IsPointerOverUI(over));
  ASSERT_FALSE(field->IsPointerOverUI(ScreenOf(CellPosition(2))));

  engine::InputInjector::TouchDown(over);
  // The finger is held for three frames, so a pick that came a frame late would be noticed too.
  Step(3);
  EXPECT_EQ(field->selectedUnit(), nullptr);
  engine::InputInjector::TouchUp(over);
  Step();
  EXPECT_EQ(controller->saves, 0);
  EXPECT_LT(glm::distance(unit->transform()->position(), CellPosition(7)), 1e-4f);
  // A unit away from the button is still picked up.
  Drag(2, 3);
  // The button is still there, yet R0 moved from 2 to 3 and M1 never left 7.
  EXPECT_EQ(Board(), (Layout{{3, "R0"}, {7, "M1"}}));
}

}  // namespace

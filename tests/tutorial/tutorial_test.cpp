// The tutorial runtime and its tasks on a small scene: a board seen by a camera from
// above, a button, a wheel and a hand. Tasks are driven the way the level drives them.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/pieces/board_piece.h"
#include "game/board/field.h"
#include "game/save/data_manager.h"
#include "game/units/unit.h"
#include "platform/engine/tween.h"
#include "platform/gui/canvas.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/render/camera.h"
#include "tests/support/engine_fixture.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_click_task.h"
#include "tutorial/tutorial_drag_to_place_box.h"
#include "tutorial/tutorial_enable_task.h"
#include "tutorial/tutorial_merge_unit.h"
#include "tutorial/tutorial_move_game_oject.h"
#include "tutorial/tutorial_wait.h"
#include "tutorial/tutorial_wait_fortune_wheel_x5.h"
#include "ui/popups/fortune_wheel.h"
#include "ui/widgets/tutorial_hand.h"

namespace {
using engine::GameObject;

// Builds the scene anew for each test. Tests either run a whole Tutorial made by MakeTutorial or
// drive a single task from Lone through Process(), and then look at the hooks, the hand and the
// completion count.
class TutorialTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The saved list lives in a process-wide instance, so an id left by an earlier test would make
    // Run() skip a tutorial that this test expects to run.
    DataManager::Instance().SaveGameData.tutorialComplete.clear();
    Tutorial::SkipAll = false;
    {
      engine::Engine::ConstructionScope scope;
      auto* cam = GameObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      cam->transform()->SetPosition({0.0f, 9.0f, -3.5f});
      // Turned 90 degrees about x, the camera looks straight down on the board, so different cells
      // fall on different screen points.
      cam->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
      cam->AddComponent<engine::Camera>();
      auto* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<engine::Canvas>();
      auto* handObject = GameObject::Create("Hand", canvas->transform());
      auto* rect = handObject->AddComponent<engine::RectTransform>();
      rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
      hand = handObject->AddComponent<TutorialHand>();
      // The hand starts hidden, so a test that finds it active knows a task has shown it.
      handObject->SetActive(false);
      auto* buttonObject = GameObject::Create("Button", canvas->transform());
      buttonObject->AddComponent<engine::RectTransform>();
      button = buttonObject->AddComponent<engine::Button>();
      wheel = GameObject::Create("Wheel")->AddComponent<FortuneWheel>();
    }
    field = content::BuildBoard();
    Step();
    wheel->isSpining = false;  // the tests raise its x5 report themselves
  }

  // PlaceUnit also raises the cell's OnUnitPlace, so the starting units must be put down before a
  // task sets its hooks, or they would count as drops.
  Unit* Put(int cell, int level, Race race) {
    Unit* unit = nullptr;
    {
      engine::Engine::ConstructionScope scope;
      unit = GameObject::Create("Unit")->AddComponent<Unit>();
      unit->level = level;
      unit->race = race;
      unit->hasCustomAI = true;
    }
    field->GetPlaceableBox(cell)->PlaceUnit(unit);
    return unit;
  }

  // Every cell's placement hook that is set.
  int Hooks() const {
    int n = 0;
    for (auto& ref : field->placeableBoxes) n += ref->OnUnitPlace ? 1 : 0;
    return n;
  }

  // A tutorial whose children are made by `build`, one task object each.
  Tutorial* MakeTutorial(const std::string& name, int id, const std::function<void(GameObject*)>& build) {
    engine::Engine::ConstructionScope scope;
    auto* root = GameObject::Create(name);
    // The children are made before the Tutorial component is added, so its tasks are already under
    // the root when it is created.
    build(root);
    auto* t = root->AddComponent<Tutorial>();
    t->tutorialId = id;
    t->hand = hand;
    return t;
  }

  // The order of these calls is the order in which the tasks run, and the object's name is what
  // the completion log prints, as in "On Complete from ShowA".
  template <class T>
  T* Task(GameObject* root, const std::string& name) {
    return GameObject::Create(name, root->transform())->AddComponent<T>();
  }

  // A lone task wired to count its completions, as a tutorial wires it.
  template <class T>
  T* Lone(int& completions) {
    T* task = nullptr;
    {
      engine::Engine::ConstructionScope scope;
      task = GameObject::Create("Lone")->AddComponent<T>();
    }
    task->hand = hand;
    // Counts through a reference, so the caller's counter has to outlive the last time the task
    // can end.
    task->OnComplete = [&completions](TutorialTask*) { ++completions; };
    return task;
  }

  Field* field = nullptr;
  TutorialHand* hand = nullptr;
  engine::Button* button = nullptr;
  FortuneWheel* wheel = nullptr;
};

// A tutorial is recorded as complete when it starts, not when it ends: id 0 is in the saved list
// while Linger still has 100 seconds to go. Leaving halfway therefore does not bring it back on
// the next visit.
TEST_F(TutorialTest, AStartedTutorialIsSkippedOnTheNextVisit) {
  GameObject* flag = nullptr;
  auto build = [&](GameObject* root) {
    flag = GameObject::Create("Flag");
    flag->SetActive(false);
    Task<TutorialEnableTask>(root, "ShowFlag")->enableObjects = {flag};
    Task<TutorialWait>(root, "Linger")->duration = 100.0f;  // left halfway
  };
  Tutorial* first = MakeTutorial("Intro", 0, build);
  Step();
  first->Run();
  EXPECT_TRUE(log->Has("Start running tutorial Intro"));
  EXPECT_EQ(DataManager::Instance().SaveGameData.tutorialComplete, std::vector<int32_t>{0});
  EXPECT_TRUE(flag->activeSelf());

  // The level is entered again: a fresh copy of the same tutorial runs nothing.
  GameObject* secondFlag = nullptr;
  // `build` writes each new object to `flag`, so the copy's own flag is kept apart here. The first
  // run's flag stays active and would tell nothing about the second run.
  Tutorial* again = MakeTutorial("Intro", 0, [&](GameObject* root) {
    build(root);
    secondFlag = flag;
  });
  Step();
  again->Run();
  EXPECT_TRUE(log->Has("Tutorial Intro already completed. Skip"));
  EXPECT_FALSE(secondFlag->activeSelf());
  EXPECT_FALSE(again->IsRunning());
  // Skipping does not add the id a second time.
  EXPECT_EQ(DataManager::Instance().SaveGameData.tutorialComplete, std::vector<int32_t>{0});
}

// ShowB and the switched-off task name the same object b. As b stays hidden until the wait is
// over, this also shows that the inactive child was passed over and not merely left out of the
// count.
TEST_F(TutorialTest, TasksThatEndAtOnceChainAndInactiveChildrenHoldNoTask) {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  Tutorial* t = MakeTutorial("Chain", 3, [&](GameObject* root) {
    a = GameObject::Create("A");
    b = GameObject::Create("B");
    a->SetActive(false);
    b->SetActive(false);
    Task<TutorialEnableTask>(root, "ShowA")->enableObjects = {a};
    auto* off = Task<TutorialEnableTask>(root, "SwitchedOff");
    off->enableObjects = {b};
    off->gameObject()->SetActive(false);
    Task<TutorialWait>(root, "Pause")->duration = 1.0f;
    Task<TutorialEnableTask>(root, "ShowB")->enableObjects = {b};
  });
  Step();
  // Of the four children, ShowA, Pause and ShowB become tasks 0, 1 and 2.
  ASSERT_EQ(t->TaskCount(), 3);
  t->Run();
  // ShowA ends inside Run() and the wait starts within the same call.
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(t->CurrentTask(), 1);
  EXPECT_FALSE(b->activeSelf());
  // Real time: a stopped game clock does not hold the wait.
  engine::Time::SetTimeScale(0.0f);
  // Just past the one-second wait, which leaves room for the frame that ends it.
  RunSeconds(1.1);
  EXPECT_TRUE(b->activeSelf());
  // An index equal to TaskCount() means that the last task has ended.
  EXPECT_EQ(t->CurrentTask(), 3);
  EXPECT_FALSE(t->IsRunning());
  EXPECT_EQ(log->Count("On Complete from ShowA"), 1);
  EXPECT_EQ(log->Count("On Complete from Pause"), 1);
  EXPECT_EQ(log->Count("On Complete from ShowB"), 1);
}

// Only melee units of level 0 count, and the task ends inside Process() when there are fewer than
// two. In the first case the ranger on cell 4 and the level 1 unit on cell 5 are passed over,
// which leaves {3}. The list follows the cells, not the order of placing: units put on 9, 2 and 6
// give {2, 6, 9}.
TEST_F(TutorialTest, MergeNeedsTwoLevelZeroMeleeUnits) {
  struct Case {
    const char* name;
    std::vector<std::tuple<int, int, Race>> units;
    bool endsAtOnce;
    std::vector<int> mergeList;
  };
  const Case cases[] = {
      {"one melee of level 0", {{3, 0, Race::Melee}, {4, 0, Race::Ranger}, {5, 1, Race::Melee}}, true, {3}},
      {"none", {{4, 0, Race::Ranger}}, true, {}},
      {"three", {{9, 0, Race::Melee}, {2, 0, Race::Melee}, {6, 0, Race::Melee}}, false, {2, 6, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one board, so units of the case before would otherwise be counted in this
    // one.
    for (auto& ref : field->placeableBoxes) ref->Reset();
    for (auto [cell, level, race] : c.units) Put(cell, level, race);
    int completions = 0;
    auto* task = Lone<TutorialMergeUnit>(completions);
    task->field = field;
    task->Process();
    EXPECT_EQ(completions, c.endsAtOnce ? 1 : 0);
    EXPECT_EQ(task->MergeList(), c.mergeList);
    if (c.endsAtOnce) {
      // A task that ends at once must not leave hooks behind, since nothing would come later to
      // clear them.
      EXPECT_EQ(Hooks(), 0);
      continue;
    }
    // Every cell but the first unit's reports a placement; the hand drags between them.
    EXPECT_EQ(Hooks(), Field::kCells - 1);
    // Cell 2 is where the drag starts: a unit dropped back there has not been merged, so that cell
    // must not end the task.
    EXPECT_FALSE(field->GetPlaceableBox(2)->OnUnitPlace);
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_EQ(task->Pointing().gesture, TutorialPointing::Gesture::Drag);
    // The merged unit lands on the second cell: the task ends and every hook is gone.
    Unit* merged = field->GetPlaceableBox(6)->unit();
    // No real merge is run: putting the unit again on the cell it already holds is enough to raise
    // that cell's hook.
    field->GetPlaceableBox(6)->PlaceUnit(merged);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Hooks(), 0);
  }
}

// The target only tells the hand where to point. Any drop away from the starting cell ends the
// task, so a player who picks another cell is not stuck.
TEST_F(TutorialTest, ADragEndsOnAnyCellButItsStartAndClearsEveryHook) {
  Unit* unit = Put(0, 0, Race::Ranger);
  int completions = 0;
  auto* task = Lone<TutorialDragToPlaceBox>(completions);
  task->field = field;
  task->from = field->GetPlaceableBox(0);
  task->target = field->GetPlaceableBox(12);
  task->Process();
  // The one cell without a hook is cell 0, the start, which is why putting the unit back there
  // goes unnoticed.
  EXPECT_EQ(Hooks(), Field::kCells - 1);
  TutorialPointing p = task->Pointing();
  ASSERT_EQ(p.gesture, TutorialPointing::Gesture::Drag);
  // The two ends stand for cells 0 and 12; if they were equal, the hand would show no movement.
  EXPECT_NE(p.from, p.to);
  // Put back where it came from: nothing happens.
  field->GetPlaceableBox(0)->PlaceUnit(unit);
  EXPECT_EQ(completions, 0);
  // Dropped on a cell that is not the target: done all the same.
  field->GetPlaceableBox(0)->Reset();
  field->GetPlaceableBox(7)->PlaceUnit(unit);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Hooks(), 0);
  // Even the target itself no longer reports once the task has ended, so the count stays at 1.
  field->GetPlaceableBox(12)->PlaceUnit(unit);
  EXPECT_EQ(completions, 1);
}

// The task waits for the wheel's x5 report or for four seconds, whichever is first. Without a
// report it must still be waiting at 3.9 seconds and be done at 4.1.
TEST_F(TutorialTest, TheX5WaitEndsOnceWhicheverComesFirst) {
  struct Case {
    const char* name;
    double x5At;  // seconds after the start; negative: never
    double endsAt;
  };
  const Case cases[] = {{"x5 never comes", -1.0, 4.0}, {"x5 after a second", 1.0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int completions = 0;
    auto* task = Lone<TutorialWaitFortuneWheelX5>(completions);
    task->fortuneWheel = wheel;
    task->Process();
    EXPECT_TRUE(static_cast<bool>(wheel->OnX5));
    if (c.x5At >= 0) {
      RunSeconds(c.x5At);
      // Raises the report by hand, as the wheel was stopped in SetUp.
      wheel->OnX5();
    } else {
      RunSeconds(3.9);
      EXPECT_EQ(completions, 0);
      RunSeconds(0.2);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(static_cast<bool>(wheel->OnX5)) << "the hook outlives the task";
    // ReachedX5() tells the two endings apart: true after the wheel's report, false when the time
    // ran out.
    EXPECT_EQ(task->ReachedX5(), c.x5At >= 0);
    // A later pass over x5 (through a hook kept by someone) or the timer: no second end.
    RunSeconds(5.0);
    // In the second case six seconds have passed by now, well beyond the four-second limit, so a
    // timer left running after the report would have counted a second end.
    EXPECT_EQ(completions, 1);
  }
}

// With callbackWhenFinish the task ends when its tween does, and a looping tween has no end, so
// that pair never completes. Without it the task completes inside Process(), whether or not the
// tween loops.
TEST_F(TutorialTest, AMoveEndsWithItsTweenUnlessItLoops) {
  struct Case {
    const char* name;
    bool isLoop, callbackWhenFinish;
    int afterStart, afterTenSeconds;
  };
  const Case cases[] = {
      {"once, reported at the end", false, true, 0, 1},
      {"once, reported at once", false, false, 1, 1},
      {"looping, reported at the end: never", true, true, 0, 0},
      {"looping, reported at once", true, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int completions = 0;
    auto* task = Lone<TutorialMoveGameOject>(completions);
    task->target = GameObject::Create("Mover");
    task->from = GameObject::Create("From")->transform();
    task->to = GameObject::Create("To")->transform();
    task->to->SetPosition({2.0f, 0.0f, 0.0f});
    task->duration = 1.0f;
    task->isLoop = c.isLoop;
    task->callbackWhenFinish = c.callbackWhenFinish;
    task->Process();
    EXPECT_EQ(completions, c.afterStart);
    // Ten times the one-second move: long enough for a single move to end, and for a loop that
    // reported each round to show up as more than one completion.
    RunSeconds(10.0);
    EXPECT_EQ(completions, c.afterTenSeconds);
  }
}

TEST_F(TutorialTest, AClickTaskPointsAtItsButtonAndLetsGoOfItOnThePress) {
  int completions = 0;
  auto* task = Lone<TutorialClickTask>(completions);
  task->button = button;
  // Counted against the number found at the start, so the check holds whatever listeners the
  // button already has.
  const int before = button->onClick.ListenerCount();
  // Kept from before the task starts: the hand may be turned to point at the button and must be
  // given back as it was found.
  const glm::quat turned = hand->transform()->localRotation();
  task->Process();
  EXPECT_EQ(button->onClick.ListenerCount(), before + 1);
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  TutorialPointing p = task->Pointing();
  ASSERT_EQ(p.gesture, TutorialPointing::Gesture::Tap);
  // The hand aims at the middle of the button's rectangle on the screen, not at its pivot or its
  // place in the canvas.
  EXPECT_EQ(p.at, engine::RectTransform::ScreenRectOf(button->gameObject()).center());
  button->onClick.Invoke();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(button->onClick.ListenerCount(), before);
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  EXPECT_EQ(hand->transform()->localRotation(), turned);
  // The task took its listener off at the first press, so a second one must not complete it again;
  // in a running tutorial that would report a step that is already over.
  button->onClick.Invoke();
  EXPECT_EQ(completions, 1);
}

}  // namespace

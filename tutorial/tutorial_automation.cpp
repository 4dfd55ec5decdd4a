/*
 * Exposes the running tutorial to automation and lets a command play it. The state field and the
 * command both start from RunningTutorial and read the running task's Pointing, so what the state
 * reports is what a step acts on. A step injects touches and advances the engine itself between
 * them, then returns the state as it stands afterwards, which may already belong to the next task.
 */
#include "tutorial/tutorial_automation.h"

#include <string>

#include "game/save/data_manager.h"
#include "platform/engine/automation.h"
#include "platform/gui/selectable.h"
#include "platform/input/input.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_task.h"
#include "ui/widgets/tutorial_hand.h"

namespace {
using Json = nlohmann::ordered_json;

// Frames of a drag: moves of the finger, and frames it rests on the target so the
// dragged unit settles under it before the release.
constexpr int kDragMoves = 10;
constexpr int kSettleFrames = 5;

Json Point(const glm::vec2& p) { return Json::array({p.x, p.y}); }

Json PointingJson(const TutorialPointing& p) {
  switch (p.gesture) {
    case TutorialPointing::Gesture::Tap:
      return Json{{"gesture", "tap"}, {"at", Point(p.at)}};
    case TutorialPointing::Gesture::Drag:
      return Json{{"gesture", "drag"}, {"from", Point(p.from)}, {"to", Point(p.to)}};
    case TutorialPointing::Gesture::None:
      break;
  }
  // None shares this return with a value outside the enum, so a gesture key is present in every
  // case.
  return Json{{"gesture", "none"}};
}

// The buttons a player can press now (shown and interactable), by path.
Json EnabledButtons() {
  Json out = Json::array();
  for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
    if (b->isActiveAndEnabled() && b->IsInteractable()) out.push_back(b->gameObject()->Path());
  return out;
}

void Step() { engine::Engine::Get().Step(); }
}  // namespace

Tutorial* RunningTutorial() {
  Tutorial* best = nullptr;
  // More than one tutorial can be unfinished at once; the highest start order wins. With orders 2
  // and 5 both running, the one with 5 is returned.
  for (Tutorial* t : engine::FindObjectsOfType<Tutorial>(true))
    if (t->IsRunning() && (!best || t->StartOrder() > best->StartOrder())) best = t;
  return best;
}

Json TutorialState() {
  Json state;
  Json completed = Json::array();
  for (int32_t id : DataManager::Instance().SaveGameData.tutorialComplete) completed.push_back(id);
  Tutorial* t = RunningTutorial();
  state["running"] = t != nullptr;
  if (t) {
    // Not null here: RunningTutorial returns only tutorials whose IsRunning holds, and that is the
    // condition RunningTask checks.
    TutorialTask* task = t->RunningTask();
    state["id"] = t->tutorialId;
    state["name"] = t->gameObject()->name();
    state["task"] = t->CurrentTask();
    state["taskCount"] = t->TaskCount();
    state["kind"] = task->Kind();
    state["taskName"] = task->gameObject()->name();
    state["hand"] = PointingJson(task->Pointing());
    state["handShown"] = t->hand && t->hand->gameObject()->activeInHierarchy();
  } else {
    // With no tutorial running, id is null and the gesture is none, while name, task, taskCount,
    // kind, taskName and handShown are left out.
    state["id"] = nullptr;
    state["hand"] = Json{{"gesture", "none"}};
  }
  state["completed"] = completed;
  state["enabledButtons"] = EnabledButtons();
  return state;
}

void RegisterTutorialAutomation() {
  engine::Automation::RegisterStateField("tutorial", [] { return TutorialState(); });
  engine::Automation::RegisterCommand("tutorial_step", [](const Json&) {
    Tutorial* t = RunningTutorial();
    if (!t) throw engine::AutomationError("no tutorial is running");
    // Read once before any frame passes, so the whole gesture uses the same points even if the
    // target moves meanwhile.
    TutorialPointing p = t->RunningTask()->Pointing();
    std::string did = "wait";
    if (p.gesture == TutorialPointing::Gesture::Tap) {
      engine::InputInjector::TouchDown(p.at);
      // Press and release fall in separate frames, so the engine runs once with the finger down.
      Step();
      engine::InputInjector::TouchUp(p.at);
      Step();
      did = "tap";
    } else if (p.gesture == TutorialPointing::Gesture::Drag) {
      engine::InputInjector::TouchDown(p.from);
      Step();
      for (int i = 1; i <= kDragMoves; ++i) {
        // The cast keeps the division in floats; in integers the fraction would be 0 until the
        // last move. From x 100 to 200, move 3 gives 130 and move 10 lands on 200.
        engine::InputInjector::TouchMove(p.from + (p.to - p.from) * (static_cast<float>(i) / kDragMoves));
        Step();
      }
      for (int i = 0; i < kSettleFrames; ++i) Step();
      engine::InputInjector::TouchUp(p.to);
      Step();
      did = "drag";
    } else {
      // Nothing to touch (a wait): let a frame pass.
      Step();
    }
    return Json{{"did", did}, {"tutorial", TutorialState()}};
  });
}

/*
 * Connects the running shell to the automation interface through callbacks. The state callbacks
 * read the live objects at each query, and those that depend on a controller answer null while it
 * does not exist. The commands check their arguments first and throw AutomationError before
 * anything changes. They then act and step the engine, so the answer comes after the frame in
 * which the change was handled.
 */
#include "shell/shell_automation.h"

#include "game/save/data_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/automation.h"
#include "platform/gui/selectable.h"
#include "platform/input/input.h"
#include "shell/level_scene_manager.h"
#include "shell/loading_controller.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_controller.h"

using Json = engine::Automation::Json;

void RegisterShellAutomation() {
  engine::Automation::RegisterStateField("shell", []() -> Json {
    ::MainController* main = BaseController::MainController();
    LevelSceneManager* levels = main ? main->LevelSceneManager.Get() : nullptr;
    if (!levels) return nullptr;
    return Json{{"currentLevel", levels->CurrentLevel()},
                {"isFinished", levels->isFinished},
                {"scene", levels->LoadedScene()},
                {"levelForRate", levels->LevelForRate()},
                {"numLevels", levels->GetNumLevel()}};
  });
  engine::Automation::RegisterStateField("wallet", []() -> Json {
    return Json{{"gem", DataManager::Instance().UserData.Gem()}};
  });
  engine::Automation::RegisterStateField("popups", []() -> Json {
    PopupController* popups = PopupController::Current();
    if (!popups) return nullptr;
    return popups->ActivePopupNames();
  });
  engine::Automation::RegisterStateField("loading", []() -> Json {
    LoadingController* loading = LoadingController::Current();
    if (!loading) return nullptr;
    // The bar is optional: without one the value reads 0 while the other fields are still
    // reported.
    return Json{{"value", loading->sliderBar ? loading->sliderBar->value() : 0.0f},
                {"target", loading->BarTarget()},
                {"text", loading->Text()},
                {"allTaskLoadDone", loading->AllTaskLoadDone()}};
  });
  engine::Automation::RegisterCommand("goto_level", [](const Json& c) {
    ::MainController* main = BaseController::MainController();
    LevelSceneManager* levels = main ? main->LevelSceneManager.Get() : nullptr;
    if (!levels) throw engine::AutomationError("no level scene manager: the shell is not running");
    // Only a JSON integer passes, so 2.0 and "2" are refused along with a missing field.
    if (!c.contains("level") || !c["level"].is_number_integer())
      throw engine::AutomationError("goto_level needs \"level\": a one-based level number");
    int level = c["level"].get<int>();
    // Both ends are allowed: with 25 levels, 1 and 25 pass while 0 and 26 are refused.
    if (level <= 0 || level > levels->GetNumLevel())
      throw engine::AutomationError("level " + std::to_string(level) + " is outside 1.." +
                                    std::to_string(levels->GetNumLevel()));
    levels->GotoLevel(level);
    engine::Engine::Get().Step();
    // The answer counts from zero although the argument counts from one: going to level 25 gives
    // currentLevel 24.
    return Json{{"currentLevel", levels->CurrentLevel()}};
  });
  engine::Automation::RegisterCommand("back", [](const Json&) {
    // Press and release each get a frame of their own. Without the step between them no frame
    // would run with the key down, and without the last one the release would wait for the next
    // command.
    engine::InputInjector::KeyDown(engine::KeyCode::Escape);
    engine::Engine::Get().Step();
    engine::InputInjector::KeyUp(engine::KeyCode::Escape);
    engine::Engine::Get().Step();
    return Json::object();
  });
  engine::Automation::RegisterCommand("network", [](const Json& c) {
    if (!c.contains("reachable") || !c["reachable"].is_boolean())
      throw engine::AutomationError("network needs \"reachable\": true or false");
    bool reachable = c["reachable"].get<bool>();
    engine::Application::SetInternetReachability(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    engine::Engine::Get().Step();
    return Json{{"reachable", reachable}};
  });
}

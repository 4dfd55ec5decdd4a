/*
 * Registers two commands that find a popup by class name, show or hide it, step the engine one
 * frame and reply with the names of the active popups. A failed lookup throws.
 */
#include "ui/popups/popup_automation.h"

#include <string>

#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "ui/popups/popup_base.h"
#include "ui/popups/popup_controller.h"

namespace {
using Json = engine::Automation::Json;

// Never returns null: each failure throws its own error, so the commands use the result unchecked.
PopupBase* Named(const Json& command) {
  if (!command.contains("name") || !command["name"].is_string())
    throw engine::AutomationError("needs \"name\": the popup's class name, e.g. \"PopupSetting\"");
  PopupController* popups = PopupController::Current();
  if (!popups) throw engine::AutomationError("no popup controller is loaded");
  std::string name = command["name"].get<std::string>();
  for (PopupBase* popup : popups->AllPopups())
    if (popup->ClassName() == name) return popup;
  throw engine::AutomationError("no popup named " + name);
}
}  // namespace

void RegisterPopupAutomation() {
  engine::Automation::RegisterCommand("show_popup", [](const Json& command) {
    Named(command)->Show();
    engine::Engine::Get().Step();
    // Read after the step, so the reply reflects that frame. It lists object names, while the
    // lookup goes by class name.
    return Json{{"popups", PopupController::Current()->ActivePopupNames()}};
  });
  engine::Automation::RegisterCommand("hide_popup", [](const Json& command) {
    Named(command)->Hide();
    engine::Engine::Get().Step();
    return Json{{"popups", PopupController::Current()->ActivePopupNames()}};
  });
}

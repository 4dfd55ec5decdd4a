/*
 * Registers two ways to press the UI from automation. "click" finds an object by path and calls
 * the hooks directly, with no ray cast, so an element covered by another can still be clicked.
 * "tap" injects a real touch and lets the event system decide what it hits.
 */
#include "platform/gui/gui_automation.h"

#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/selectable.h"
#include "platform/input/input.h"

namespace engine {

namespace {
using Json = Automation::Json;

double Number(const Json& cmd, const char* key) {
  if (!cmd.contains(key) || !cmd[key].is_number()) throw AutomationError(std::string("missing number \"") + key + "\"");
  return cmd[key].get<double>();
}
}  // namespace

bool IsShown(const Component* element) { return element && element->gameObject()->activeInHierarchy(); }

bool IsClickable(const Button* button) {
  return IsShown(button) && button->IsInteractable() && CanvasGroup::InteractableOf(button->gameObject());
}

Json ButtonState(const Button* button) {
  if (!button) return nullptr;
  return Json{{"shown", IsShown(button)}, {"clickable", IsClickable(button)}};
}

void RegisterGuiAutomation() {
  Automation::RegisterCommand("click", [](const Json& c) {
    std::string path = c.value("path", "");
    GameObject* go = Automation::FindByPath(path);
    if (!go) throw AutomationError("no object at \"" + path + "\"");
    if (!go->activeInHierarchy()) throw AutomationError("\"" + path + "\" is inactive");
    // A finger on a button's label presses the button: the click goes where a touch would.
    GameObject* receiver = EventSystem::ReceiverOf(go);
    // Asked of the named object rather than the receiver, so a group lying between the two counts
    // as well.
    bool interactable = CanvasGroup::InteractableOf(go);
    // One enabled component that is not interactable refuses the whole command; SendClick alone
    // would skip it silently.
    for (auto& comp : receiver->components())
      if (comp->isActiveAndEnabled() && !comp->IsInteractable()) interactable = false;
    if (!interactable) throw AutomationError("\"" + path + "\" is not interactable");
    if (!CanvasGroup::BlocksRaycastsOf(go)) throw AutomationError("\"" + path + "\" takes no pointer input (canvas group)");
    EventSystem::SendClick(receiver, PointerEventData{});
    Engine::Get().Step();
    return Json{{"frame", Time::frameCount()}};
  });
  Automation::RegisterCommand("tap", [](const Json& c) {
    glm::vec2 p(static_cast<float>(Number(c, "x")), static_cast<float>(Number(c, "y")));
    // Read before the touch, since the press may move, hide or destroy what is there.
    GameObject* receiver = EventSystem::current->ReceiverAt(p);
    Json hit = receiver ? Json(receiver->Path()) : Json(nullptr);
    InputInjector::TouchDown(p);
    // A frame runs between down and up, so the event system handles the press before the release.
    Engine::Get().Step();
    InputInjector::TouchUp(p);
    Engine::Get().Step();
    return Json{{"hit", hit}, {"frame", Time::frameCount()}};
  });
}

}  // namespace engine

/*
 * Gives the automation a JSON view of the reward features and a way to press their buttons.
 * RewardsState gathers one section per feature, each built from the live objects at the moment of
 * the call. The reward command goes through PressRole, which finds the open popup, and then Press
 * or TouchFlyer, which act and step the engine so that the reply already reflects the press.
 * Whatever cannot be pressed ends in an AutomationError that also tells what is on screen.
 */
#include "ui/rewards/rewards_automation.h"

#include <string>

#include "game/units/unit_types.h"
#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/scroll_rect.h"
#include "platform/gui/selectable.h"
#include "platform/input/input.h"
#include "platform/gui/gui_automation.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/lucky_reward.h"
#include "ui/rewards/offline_progress.h"
#include "ui/rewards/popup_collection.h"
#include "ui/rewards/popup_free_unit.h"
#include "ui/rewards/popup_lucky_reward.h"
#include "ui/rewards/popup_offline_earning.h"
#include "ui/rewards/popup_unlock_unit.h"
#include "ui/rewards/reward_controller.h"

namespace {
using Json = nlohmann::ordered_json;

// A label that is not set gives null, which keeps it apart from a label with empty text.
Json Text(const engine::Text* t) { return t ? Json(t->text) : Json(nullptr); }


PopupController* Popups() { return PopupController::Current(); }

// The member pointer picks which popup of the controller is wanted. No controller, an unset popup
// and a popup that is not showing all come back as null, so callers have one case to test.
template <class P>
P* Open(P* PopupController::*field) {
  PopupController* popups = Popups();
  P* popup = popups ? popups->*field : nullptr;
  return popup && popup->IsShowing() ? popup : nullptr;
}

// Returns the flyer even while it is hidden; callers that need it on screen test IsShown
// themselves.
LuckyReward* Flyer() {
  ::MainController* main = BaseController::MainController();
  RewardController* rewards = main ? main->RewardController.Get() : nullptr;
  return rewards ? rewards->reward : nullptr;
}

Json OfflineState() {
  const auto& last = OfflineProgress::Last();
  // The pointer-like result is tested before it is read, so an empty record is reported as null
  // rather than as zeros.
  if (!last) return nullptr;
  Json j;
  j["minutes"] = last->minutes;
  j["paidMinutes"] = last->paidMinutes;
  j["gemPerMinute"] = last->gemPerMinute;
  j["gems"] = last->gems;
  j["shown"] = last->shown;
  j["reason"] = last->reason;
  return j;
}

Json OfflinePopupState() {
  // Null here means the popup is closed; the earnings themselves are reported apart from it by
  // OfflineState.
  PopupOfflineEarning* popup = Open(&PopupController::PopupOfflineEarning);
  if (!popup) return nullptr;
  Json j;
  j["gem"] = popup->GemOffline();
  j["gemText"] = Text(popup->gemOfflineText);
  j["collectMoreText"] = Text(popup->collectMoreText);
  j["collected"] = popup->IsCollected();
  return j;
}

Json LuckyState() {
  ::MainController* main = BaseController::MainController();
  RewardController* rewards = main ? main->RewardController.Get() : nullptr;
  LuckyReward* flyer = rewards ? rewards->reward : nullptr;
  if (!flyer) return nullptr;
  Json j;
  j["enabled"] = rewards->enabled();
  j["isShowing"] = rewards->isShowing;
  // isShowing is the controller's flag and outlasts RewardController::Stop, while shown asks about
  // the flyer itself, so the two can differ.
  j["shown"] = engine::IsShown(flyer);
  j["paused"] = flyer->IsPaused();
  j["progress"] = flyer->Progress();
  j["gem"] = flyer->GemReceive();
  j["text"] = Text(flyer->reward);
  const engine::UiRect r = engine::RectTransform::ScreenRectOf(flyer->gameObject());
  // The centre of the flyer's screen rectangle, worked out the same way as the point TouchFlyer
  // presses.
  j["position"] = Json::array({r.center().x, r.center().y});
  return j;
}

Json LuckyPopupState() {
  PopupLuckyReward* popup = Open(&PopupController::PopupLuckyReward);
  if (!popup) return nullptr;
  // nlohmann reads a braced list of pairs that each start with a string as an object, and
  // ordered_json keeps the keys in the order written.
  return Json{{"gem", popup->GemValue()},
              {"gemText", Text(popup->gemValue)},
              {"collected", popup->IsCollected()},
              {"buttons", {{"collect", engine::ButtonState(popup->collectButton)}, {"close", engine::ButtonState(popup->BtnClose)}}}};
}

Json FreeUnitState() {
  PopupFreeUnit* popup = Open(&PopupController::PopupFreeUnit);
  if (!popup) return nullptr;
  // Selected is read only once a choice exists; before that the field is null. A frame that is not
  // set is reported as false, like one that is switched off.
  return Json{{"choice", popup->HasChoice() ? Json(ToString(popup->Selected())) : Json(nullptr)},
              {"meleeFrame", popup->meleeSelectedFrame && popup->meleeSelectedFrame->activeSelf()},
              {"rangerFrame", popup->rangerSelectedFrame && popup->rangerSelectedFrame->activeSelf()},
              {"buttons",
               {{"melee", engine::ButtonState(popup->meleeUnit)},
                {"ranger", engine::ButtonState(popup->rangerUnit)},
                {"claim", engine::ButtonState(popup->claimButton)},
                {"close", engine::ButtonState(popup->BtnClose)}}}};
}

Json UnlockState() {
  PopupUnlockUnit* popup = Open(&PopupController::PopupUnlockUnit);
  if (!popup) return nullptr;
  // Race and level come from the popup's own values and the rest from its labels, so a script can
  // compare the two.
  return Json{{"title", Text(popup->title)},
              {"race", ToString(popup->ShownRace())},
              {"level", popup->ShownLevel()},
              {"name", Text(popup->unitName)},
              {"damage", Text(popup->unitDamage)},
              {"health", Text(popup->unitHealth)}};
}

Json CollectionState() {
  PopupCollection* popup = Open(&PopupController::PopupCollection);
  if (!popup) return nullptr;
  // One entry per card in list order: true, false becomes "unlocked", "locked".
  auto cards = [](const std::vector<bool>& list) {
    Json out = Json::array();
    for (bool open : list) out.push_back(open ? "unlocked" : "locked");
    return out;
  };
  auto top = [](const engine::ScrollRect* scroll) {
    return scroll ? Json(scroll->verticalNormalizedPosition()) : Json(nullptr);
  };
  // The cards and scroll positions of both tabs are reported, whichever tab is selected.
  return Json{{"tab", ToString(popup->SelectedTab())},
              {"Melee", cards(popup->Cards(Race::Melee))},
              {"Ranger", cards(popup->Cards(Race::Ranger))},
              {"scroll", {{"Melee", top(popup->scrollRectMelee)}, {"Ranger", top(popup->scrollRectRanger)}}}};
}

// What is on screen, for the error of a press that finds nothing to press.
std::string Describe() {
  PopupController* popups = Popups();
  if (!popups) return "no game shell is loaded";
  std::string open;
  // The separator goes before every name but the first, so two popups A and B give "open: A, B; no
  // lucky flyer" when the flyer is away.
  for (const std::string& name : popups->ActivePopupNames()) open += (open.empty() ? "" : ", ") + name;
  LuckyReward* flyer = Flyer();
  std::string flying = engine::IsShown(flyer) ? "; the lucky flyer is up" : "; no lucky flyer";
  return (open.empty() ? std::string("no popup is open") : "open: " + open) + flying;
}

void Press(engine::Button* button, const std::string& what) {
  // Being shown is tested before being clickable, so the error names the more basic reason.
  if (!engine::IsShown(button)) throw engine::AutomationError(what + " is not shown (" + Describe() + ")");
  if (!engine::IsClickable(button)) throw engine::AutomationError(what + " is not clickable (" + Describe() + ")");
  // The click is sent to the button's own object and not to a point on the screen, unlike the
  // touch on the flyer.
  engine::EventSystem::SendClick(button->gameObject(), engine::PointerEventData{});
  // One frame runs before returning, so the state in the reply is read after the UI has had a
  // frame to react.
  engine::Engine::Get().Step();
}

// A real touch on the flyer's centre: down, a frame, up, a frame.
void TouchFlyer() {
  LuckyReward* flyer = Flyer();
  if (!engine::IsShown(flyer)) throw engine::AutomationError("the lucky flyer is not shown (" + Describe() + ")");
  const glm::vec2 at = engine::RectTransform::ScreenRectOf(flyer->gameObject()).center();
  engine::GameObject* receiver = engine::EventSystem::current->ReceiverAt(at);
  // A touch goes to whatever receives input at that point, so the flyer itself must be the
  // receiver. Otherwise the press would land on something else; the error gives that object's path
  // and the point cut to whole pixels, 412.7 becoming 412.
  if (receiver != flyer->gameObject())
    throw engine::AutomationError("the lucky flyer is covered at (" + std::to_string(static_cast<int>(at.x)) + ", " +
                                  std::to_string(static_cast<int>(at.y)) + ") by " +
                                  (receiver ? receiver->Path() : std::string("nothing")) + " (" + Describe() + ")");
  // The press and the release need a frame each; without the step between them both would fall
  // into the same frame.
  engine::InputInjector::TouchDown(at);
  engine::Engine::Get().Step();
  engine::InputInjector::TouchUp(at);
  engine::Engine::Get().Step();
}

// Each role names one button. A closed popup is reported first, then a button that is hidden or
// not clickable, and exactly one press is made when nothing stands in the way.
void PressRole(const std::string& role) {
  if (role == "flyer") return TouchFlyer();
  // Turns a null from Open into an error that names the popup, so the member access after each
  // call has a popup to read. The auto parameter lets one lambda serve every popup type.
  auto need = [](auto* popup, const char* name) {
    if (!popup) throw engine::AutomationError(std::string(name) + " is not open (" + Describe() + ")");
    return popup;
  };
  if (role == "lucky_collect")
    return Press(need(Open(&PopupController::PopupLuckyReward), "PopupLuckyReward")->collectButton,
                 "the lucky popup's collect button");
  if (role == "lucky_close")
    return Press(need(Open(&PopupController::PopupLuckyReward), "PopupLuckyReward")->BtnClose,
                 "the lucky popup's close button");
  if (role == "free_melee")
    return Press(need(Open(&PopupController::PopupFreeUnit), "PopupFreeUnit")->meleeUnit, "the melee choice");
  if (role == "free_ranger")
    return Press(need(Open(&PopupController::PopupFreeUnit), "PopupFreeUnit")->rangerUnit, "the ranger choice");
  if (role == "free_claim")
    return Press(need(Open(&PopupController::PopupFreeUnit), "PopupFreeUnit")->claimButton, "the claim button");
  if (role == "free_close")
    return Press(need(Open(&PopupController::PopupFreeUnit), "PopupFreeUnit")->BtnClose,
                 "the free-unit popup's close button");
  if (role == "unlock_close")
    return Press(need(Open(&PopupController::PopupUnlockUnit), "PopupUnlockUnit")->BtnClose,
                 "the unlock popup's button");
  // The collection roles go by melee and ranger, as the keys in CollectionState do, although the
  // popup calls its tab buttons Beast and Human.
  if (role == "collection_melee")
    return Press(need(Open(&PopupController::PopupCollection), "PopupCollection")->BeastTabButton, "the dino tab");
  if (role == "collection_ranger")
    return Press(need(Open(&PopupController::PopupCollection), "PopupCollection")->HumanTabButton, "the human tab");
  if (role == "collection_close")
    return Press(need(Open(&PopupController::PopupCollection), "PopupCollection")->BtnClose,
                 "the collection's close button");
  // An empty role ends up here too. The list in the message is written by hand, so a new branch
  // above needs its name added to it.
  throw engine::AutomationError("\"" + role +
                                "\" is no reward button (flyer, lucky_collect, lucky_close, free_melee, free_ranger, "
                                "free_claim, free_close, unlock_close, collection_melee, collection_ranger, "
                                "collection_close)");
}
}  // namespace

// All seven keys are present on every call; a popup section whose popup is closed holds null, so a
// reader can rely on the shape.
Json RewardsState() {
  Json j;
  j["offline"] = OfflineState();
  j["offlinePopup"] = OfflinePopupState();
  j["lucky"] = LuckyState();
  j["luckyPopup"] = LuckyPopupState();
  j["freeUnit"] = FreeUnitState();
  j["unlock"] = UnlockState();
  j["collection"] = CollectionState();
  return j;
}

void RegisterRewardsAutomation() {
  engine::Automation::RegisterStateField("rewards", [] { return RewardsState(); });
  engine::Automation::RegisterCommand("reward", [](const Json& cmd) -> Json {
    // A command without "press" gives an empty role, which PressRole answers with the list of
    // valid names.
    PressRole(cmd.value("press", std::string()));
    // Read after the press, so the frame number includes the steps it ran: one for a button, two
    // for the flyer.
    return Json{{"frame", engine::Time::frameCount()}, {"rewards", RewardsState()}};
  });
}

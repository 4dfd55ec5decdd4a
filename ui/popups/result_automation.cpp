/*
 * Lets automation read and press the open boss prompt or result popup. OpenBoss and OpenResult
 * look the popup up afresh on each call and give null when none is showing. LookAtResult collects
 * the basic facts, which GlanceAtResult returns as they are and ResultState extends into JSON.
 * Commands go through Press, which checks the button, sends a click and steps the engine, so the
 * state in the reply is the one after the press.
 */
#include "ui/popups/result_automation.h"

#include <string>

#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/gui/gui_automation.h"
#include "ui/popups/fortune_wheel.h"
#include "ui/popups/popup_boss.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_defeat.h"
#include "ui/popups/popup_victory.h"

namespace {
using Json = nlohmann::ordered_json;



// The open result popup: the defeat popup before the victory popup (it is one too).
PopupVictory* OpenResult() {
  PopupController* popups = PopupController::Current();
  if (!popups) return nullptr;
  if (popups->PopupDefeat && popups->PopupDefeat->IsShowing()) return popups->PopupDefeat;
  if (popups->PopupVictory && popups->PopupVictory->IsShowing()) return popups->PopupVictory;
  return nullptr;
}

PopupBoss* OpenBoss() {
  PopupController* popups = PopupController::Current();
  return popups && popups->PopupBoss && popups->PopupBoss->IsShowing() ? popups->PopupBoss : nullptr;
}

// The open popup of the two kinds, the boss prompt first, and what the glance says of it.
struct OpenPopup {
  PopupBoss* boss = nullptr;
  PopupVictory* result = nullptr;
  ResultGlance glance;
};

OpenPopup LookAtResult() {
  OpenPopup open;
  ResultGlance& g = open.glance;
  // The assignment is intended: the boss prompt takes precedence, and the glance's flags then keep
  // their false defaults, since they describe result popups.
  if ((open.boss = OpenBoss())) {
    g.popup = "PopupBoss";
    return open;
  }
  PopupVictory* popup = open.result = OpenResult();
  if (!popup) return open;
  g.popup = popup->gameObject()->name();
  g.collecting = popup->IsCollecting();
  g.freeSpin = popup->IsFreeSpin();
  g.moreClickable = engine::IsClickable(popup->moreGemButton);
  g.skipClickable = engine::IsClickable(popup->skipButton);
  return open;
}

Json WheelState(const FortuneWheel* wheel) {
  if (!wheel) return nullptr;
  const FortuneWheelConfig* section = wheel->CurrentSection();
  Json index = nullptr;
  // The index is the distance from the start of rewards, so the third section gives 2. This holds
  // only while CurrentSection() points into rewards itself and not at a copy.
  if (section) index = static_cast<int>(section - wheel->rewards.data());
  return Json{{"spinning", wheel->isSpining},
              {"angle", wheel->SignedAngle()},
              {"section", index},
              {"multiply", section ? Json(section->multiply) : Json(nullptr)}};
}


// What is on screen, for the error of a press that finds no such button.
std::string Describe() {
  if (PopupVictory* result = OpenResult()) return result->gameObject()->name() + " is open";
  if (OpenBoss()) return "PopupBoss is open";
  PopupController* popups = PopupController::Current();
  if (!popups) return "no game shell is loaded";
  std::string open;
  // Joins the names with commas, with no separator before the first one.
  for (const std::string& name : popups->ActivePopupNames()) open += (open.empty() ? "" : ", ") + name;
  return open.empty() ? "no popup is open" : "open: " + open;
}

void Press(engine::Button* button, const std::string& what) {
  // Two separate errors tell a button that is absent from one that is on screen but cannot be
  // pressed yet, where waiting and trying again makes sense.
  if (!engine::IsShown(button)) throw engine::AutomationError(what + " is not shown (" + Describe() + ")");
  if (!engine::IsClickable(button)) throw engine::AutomationError(what + " is not clickable yet (" + Describe() + ")");
  engine::EventSystem::SendClick(button->gameObject(), engine::PointerEventData{});
  // The step lets the engine act on the click before the caller reads the state. The press may
  // have closed the popup by then, so callers should look it up again and not reuse their pointer.
  engine::Engine::Get().Step();
}
}  // namespace

Json ResultState() {
  const OpenPopup open = LookAtResult();
  const ResultGlance& g = open.glance;
  if (PopupBoss* boss = open.boss)
    return Json{{"popup", std::string(g.popup)},
                {"desc", boss->descText ? Json(boss->descText->text) : Json(nullptr)},
                {"buttons", {{"play", engine::ButtonState(boss->btnPlay)}, {"close", engine::ButtonState(boss->BtnClose)}}}};
  PopupVictory* popup = open.result;
  if (!popup) return nullptr;
  // Null for a plain victory popup, in which case the retry entry below becomes JSON null instead
  // of a button state.
  auto* defeat = dynamic_cast<PopupDefeat*>(popup);
  // Absent texts and widgets are written as null, which keeps them distinct from an empty text or
  // an alpha of 0.
  return Json{{"popup", std::string(g.popup)},
              {"bossMode", popup->IsBossMode()},
              {"GemEarn", popup->GemEarn},
              {"Multiply", popup->Multiply},
              {"gemText", popup->gemEarnInLevelText ? Json(popup->gemEarnInLevelText->text) : Json(nullptr)},
              {"watchAdsGemText", popup->watchAdsGemText ? Json(popup->watchAdsGemText->text) : Json(nullptr)},
              {"freeSpin", g.freeSpin},
              {"collecting", g.collecting},
              {"wheel", WheelState(popup->fortuneWheel)},
              {"adIcon", popup->adIcon && popup->adIcon->activeInHierarchy()},
              {"skipAlpha", popup->skipButtonCanvasGroup ? Json(popup->skipButtonCanvasGroup->alpha) : Json(nullptr)},
              {"buttons",
               {{"more", engine::ButtonState(popup->moreGemButton)},
                {"skip", engine::ButtonState(popup->skipButton)},
                {"retry", defeat ? engine::ButtonState(defeat->retryButton) : Json(nullptr)}}}};
}

// Shares its lookup with ResultState, so both agree on which popup counts as open.
ResultGlance GlanceAtResult() { return LookAtResult().glance; }

void RegisterResultAutomation() {
  engine::Automation::RegisterStateField("result", [] { return ResultState(); });
  engine::Automation::RegisterCommand("result", [](const Json& cmd) -> Json {
    // A missing "press" gives an empty role, which matches no button and ends in an error. A value
    // that is not a string makes the JSON library throw here.
    const std::string role = cmd.value("press", std::string());
    // The boss prompt has its own roles and returns from this block, so "stop" or "collect" is
    // refused while it is open.
    if (PopupBoss* boss = OpenBoss()) {
      if (role == "play") Press(boss->btnPlay, "the boss popup's play button");
      else if (role == "close") Press(boss->BtnClose, "the boss popup's close button");
      else throw engine::AutomationError("\"" + role + "\" is no button of PopupBoss (play, close)");
      return Json{{"frame", engine::Time::frameCount()}, {"result", ResultState()}};
    }
    PopupVictory* popup = OpenResult();
    if (!popup) throw engine::AutomationError("no result popup is open (" + Describe() + ")");
    // Two names for one button: the same press stops the arrow and claims the gems.
    if (role == "stop" || role == "more") {
      Press(popup->moreGemButton, "the wheel's claim button");
    } else if (role == "collect" || role == "skip") {
      Press(popup->skipButton, "the collect button");
    } else if (role == "retry") {
      auto* defeat = dynamic_cast<PopupDefeat*>(popup);
      // Only a defeat popup has a retry button. For a victory popup Press receives null and relies
      // on IsShown to turn that into the "not shown" error.
      Press(defeat ? defeat->retryButton : nullptr, "the retry button");
    } else {
      throw engine::AutomationError("press must be stop, more, collect, skip, retry (or play, close on the boss popup)");
    }
    // ResultState looks the popup up again, so "result" is null if the press closed it and no
    // other is showing.
    return Json{{"frame", engine::Time::frameCount()}, {"result", ResultState()}};
  });
}

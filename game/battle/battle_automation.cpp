/*
 * Lets an automation client read a level's state and press its buttons. Every state answer and
 * command looks the GameController up afresh, since a scene load can replace it between calls. A
 * command checks its preconditions, sends a click through the event system, runs one engine frame
 * and then reports; a refusal is thrown as an AutomationError carrying the reason.
 */
#include "game/battle/battle_automation.h"

#include <utility>
#include <vector>

#include "game/battle/game_controller.h"
#include "game/battle/level_base.h"
#include "platform/engine/automation.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"

namespace {
using Json = nlohmann::ordered_json;

GameController* FindController() { return engine::FindObjectOfType<GameController>(); }

// A null element counts as not shown, and an active element under an inactive parent does too.
bool Shown(const engine::Component* element) { return element && element->gameObject()->activeInHierarchy(); }

Json TeamState(const GameController& controller, const std::vector<Unit*>& units, Team team) {
  Json out = Json::array();
  for (Unit* unit : units) {
    // A unit made this frame reads its health on its first frame; none has died before the fight.
    bool living = unit->IsAlive() || !controller.FightStarted();
    // Before the fight all units count as living; once it has started, those without life are left
    // out, and they stay out after it ends.
    if (unit->team != team || !living) continue;
    out.push_back(engine::JsonMembers(5)
                      .Add("name", unit->name())
                      .Add("level", unit->level)
                      .Add("race", ToString(unit->race))
                      .Add("health", unit->CurrentHealth())
                      .Add("cell", unit->index)
                      .Take());
  }
  return out;
}

// Presses a button as a finger would: only a shown, interactable one.
void Press(engine::Button* button, const std::string& what) {
  // Visibility is tested before interactability, so the error names the first obstacle. A canvas
  // group can block a button that is itself interactable, hence the two tests below.
  if (!Shown(button)) throw engine::AutomationError(what + " is not shown");
  engine::GameObject* go = button->gameObject();
  if (!button->IsInteractable() || !engine::CanvasGroup::InteractableOf(go))
    throw engine::AutomationError(what + " is not interactable");
  engine::EventSystem::SendClick(go, engine::PointerEventData{});
  // Runs a whole frame after the click, so the answer describes its result. That frame may destroy
  // the button or its level, so callers must not rely on their old pointers afterwards.
  engine::Engine::Get().Step();
}

GameController& RequireController() {
  GameController* controller = FindController();
  if (!controller) throw engine::AutomationError("no level is loaded");
  return *controller;
}
}  // namespace

Json BattleState(const GameController* c) {
  // The same four keys as in a level, so a client can tell "no level" by the nulls and need not
  // test for missing fields.
  if (!c) return Json{{"playing", nullptr}, {"teams", nullptr}, {"prices", nullptr}, {"buttons", nullptr}};
  LevelBase* host = c->levelBase();
  // Buttons that belong to the LevelBase read false in a scene without one.
  Json buttons{{"fight", Shown(c->fightButton)},
               {"buyMeleeGem", Shown(c->buyBeastGemButton)},
               {"buyRangerGem", Shown(c->buyHumanGemButton)},
               {"buyMeleeAd", host && Shown(host->buyMeleeAd)},
               {"buyRangerAd", host && Shown(host->buyRangerAd)},
               {"deleteMode", host && Shown(host->btnDeleteMode)},
               {"stopDeleteMode", host && Shown(host->btnStopDeleteMode)}};
  // Prices are the label texts as displayed, formatted, not numbers; a missing label gives null.
  Json prices{{"Melee", c->buyBeastPriceText ? Json(c->buyBeastPriceText->text) : Json(nullptr)},
              {"Ranger", c->buyHumanPriceText ? Json(c->buyHumanPriceText->text) : Json(nullptr)}};
  // Gathered once and used for both sides, so the two lists describe the same moment.
  const std::vector<Unit*> units = c->FightingUnits();
  Json teams = engine::JsonMembers(2)
                   .Add("Player", TeamState(*c, units, Team::Player))
                   .Add("Enemy", TeamState(*c, units, Team::Enemy))
                   .Take();
  return engine::JsonMembers(4)
      .Add("playing", c->IsPlaying())
      .Add("teams", std::move(teams))
      .Add("prices", std::move(prices))
      .Add("buttons", std::move(buttons))
      .Take();
}

void RegisterBattleAutomation() {
  // The four fields come from one look at the level, made once per answer.
  engine::Automation::RegisterStateFields({"playing", "teams", "prices", "buttons"},
                                          [] { return BattleState(FindController()); });
  engine::Automation::RegisterCommand("buy", [](const Json& command) {
    // A missing "race" becomes an empty string and fails the test below with the same message as
    // an unknown one.
    std::string race = command.value("race", "");
    if (race != "Melee" && race != "Ranger") throw engine::AutomationError("buy needs \"race\": \"Melee\" or \"Ranger\"");
    GameController& controller = RequireController();
    LevelBase* host = controller.levelBase();
    bool melee = race == "Melee";
    engine::Button* gem = melee ? controller.buyBeastGemButton : controller.buyHumanGemButton;
    engine::Button* ad = host ? (melee ? host->buyMeleeAd : host->buyRangerAd) : nullptr;
    // The gem button wins when both are shown; the ad button is pressed only when the gem button
    // is hidden.
    if (Shown(gem)) Press(gem, "the " + race + " gem button");
    else if (Shown(ad)) Press(ad, "the " + race + " ad button");
    else throw engine::AutomationError("no " + race + " buy button is shown");
    return Json{{"frame", engine::Time::frameCount()}};
  });
  engine::Automation::RegisterCommand("fight", [](const Json&) {
    GameController& controller = RequireController();
    // A refused press is an error with its reason, never a success that did nothing.
    if (controller.IsPlaying()) throw engine::AutomationError("the fight refused: a fight is already running");
    // The refusal's reason goes back in the answer, not into the game's log.
    if (!GameController::HasPlayerUnit(controller.FightingUnits())) throw engine::AutomationError("the fight refused: no unit on the board");
    // Needed because a fight can begin and end within the press's frame: in a level without
    // enemies IsPlaying() is false again, yet FightStarted() has gone from false to true, and that
    // counts as success.
    bool startedBefore = controller.FightStarted();
    // The press's frame may carry out a scene load queued earlier (the next level after a
    // collect), which takes this level's controller with it.
    engine::Ref<GameController> held(&controller);
    // `controller` may dangle once this returns; from here on only `held` is asked.
    Press(controller.fightButton, "the fight button");
    GameController* after = held.Get();
    if (!after) throw engine::AutomationError("the fight refused: the level was unloaded in the press's frame");
    // Refused only when no fight is running and the started flag has not changed either.
    if (!after->IsPlaying() && after->FightStarted() == startedBefore)
      throw engine::AutomationError("the fight refused: the press started no fight");
    return Json{{"frame", engine::Time::frameCount()}, {"playing", after->IsPlaying()}};
  });
}

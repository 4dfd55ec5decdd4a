/*
 * Reports the unit offers as JSON and plays a press on an offer or a popup button for automation.
 * The state is built from the manager's lists, the two anchors of the level and the open popup,
 * with counters read from the manager. The command checks that the target can be pressed, sends
 * the input, steps the engine and returns the new state. A press that cannot be made throws an
 * AutomationError, in most cases with a description of what is on screen.
 */
#include "ui/offers/offers_automation.h"

#include <string>
#include <utility>
#include <vector>

#include "game/battle/level_base.h"
#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/gui/gui_automation.h"
#include "ui/offers/offer_manager.h"
#include "ui/offers/popup_offer.h"
#include "ui/offers/unit_offer_item.h"
#include "ui/popups/popup_controller.h"
#include "ui/widgets/button_ad.h"

namespace {
using Json = nlohmann::ordered_json;




// A missing text component gives JSON null, which a reader can tell apart from a text that is
// present but blank.
Json Text(const engine::Text* t) { return t ? Json(t->text) : Json(nullptr); }

// Gives the popup only while it is showing; a popup that exists but is closed counts as none for
// both the state and the presses.
PopupOffer* OpenPopup() {
  PopupController* popups = PopupController::Current();
  return popups && popups->PopupOffer && popups->PopupOffer->IsShowing() ? popups->PopupOffer : nullptr;
}

int Counter(const std::string& id) {
  OfferManager* manager = OfferManager::Instance();
  return manager ? manager->GetOfferAdsCount(id) : 0;
}

// Shared by the manager's list and the placed copies. The counter is looked up by identifier, so a
// template and its copy report the same number.
Json OfferJson(const UnitOfferItem& offer) {
  return engine::JsonMembers(5)
      .Add("id", offer.offerId)
      .Add("level", offer.level)
      .Add("race", ToString(offer.race))
      .Add("counter", Counter(offer.offerId))
      .Add("adsRequired", offer.adsRequired)
      .Take();
}

// The offer placed under an anchor of the level, or nullptr.
UnitOfferItem* PlacedUnder(engine::GameObject* anchor) {
  // Activity is not tested here: PlacedJson, Describe and TouchOffer each check activeInHierarchy
  // themselves. If an anchor holds several offers, the first one found is used.
  if (!anchor) return nullptr;
  auto offers = anchor->GetComponentsInChildren<UnitOfferItem>(true);
  return offers.empty() ? nullptr : offers.front();
}

// Where a finger touches the offer: the middle of its collider, on screen.
bool ScreenPoint(const UnitOfferItem& offer, glm::vec2& point) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const auto* collider = offer.GetComponent<engine::Collider>();
  // The collider's centre is in the offer's local space and has to be transformed to world space
  // first. An offer without a collider of its own falls back to its position.
  glm::vec3 world = collider ? offer.transform()->TransformPoint(collider->localCenter()) : offer.transform()->position();
  glm::vec3 screen = camera->WorldToScreenPoint(world);
  // A point at or behind the camera has no usable screen position. The output point is then left
  // unwritten, so callers may read it only after a true result.
  if (screen.z <= 0.0f) return false;
  point = {screen.x, screen.y};
  return true;
}

// Starts from the common offer fields and adds what only a placed copy has. With no offer under
// the anchor the result is JSON null, which OffersState leaves out of its array.
Json PlacedJson(const char* anchorName, engine::GameObject* anchor) {
  UnitOfferItem* offer = PlacedUnder(anchor);
  if (!offer) return nullptr;
  Json j = OfferJson(*offer);
  j["anchor"] = anchorName;
  j["name"] = offer->gameObject()->name();
  j["shown"] = offer->gameObject()->activeInHierarchy();
  j["counterText"] = offer->counterText ? Json(offer->counterText->text) : Json(nullptr);
  glm::vec2 point;
  // The point is read only when ScreenPoint returned true; otherwise it was never set.
  j["screen"] = ScreenPoint(*offer, point) ? Json::array({point.x, point.y}) : Json(nullptr);
  return j;
}

Json PopupJson() {
  PopupOffer* popup = OpenPopup();
  if (!popup) return nullptr;
  // The loading state lives in a separate ButtonAd component on the ads button; if the button or
  // that component is missing, "loading" is null instead of false.
  const auto* buttonAd = popup->adsButton ? popup->adsButton->GetComponent<ButtonAd>() : nullptr;
  return Json{{"offerId", popup->OfferId()},
              {"level", popup->OfferLevel()},
              {"race", ToString(popup->OfferRace())},
              {"adsRequired", popup->AdsRequired()},
              {"counter", Counter(popup->OfferId())},
              {"name", Text(popup->unitName)},
              {"damage", Text(popup->unitDamage)},
              {"health", Text(popup->unitHealth)},
              {"adsCountText", Text(popup->adsCountText)},
              {"avatar", popup->unitAvatar && popup->unitAvatar->sprite ? Json(popup->unitAvatar->sprite->name) : Json(nullptr)},
              {"waitingForVideo", popup->IsWaitingForVideo()},
              {"loading", buttonAd ? Json(buttonAd->IsLoading()) : Json(nullptr)},
              {"buttons", {{"ads", engine::ButtonState(popup->adsButton)}, {"close", engine::ButtonState(popup->BtnClose)}}}};
}

// What is on screen, for the error of a press that finds nothing to press.
std::string Describe() {
  PopupController* popups = PopupController::Current();
  if (!popups) return "no game shell is loaded";
  std::string open;
  for (const std::string& name : popups->ActivePopupNames()) open += (open.empty() ? "" : ", ") + name;
  std::string placed;
  // A hidden offer is listed with a mark, so the error distinguishes it from an offer that was
  // never placed. With nothing open and nothing placed the text reads "no popup is open; offers on
  // the level: none".
  if (LevelBase* host = engine::FindObjectOfType<LevelBase>(true))
    for (engine::GameObject* anchor : {host->meleeOffer, host->rangerOffer})
      if (UnitOfferItem* offer = PlacedUnder(anchor))
        placed += std::string(placed.empty() ? "" : ", ") + offer->gameObject()->name() +
                  (offer->gameObject()->activeInHierarchy() ? "" : " (hidden)");
  return (open.empty() ? "no popup is open" : "open: " + open) + "; offers on the level: " +
         (placed.empty() ? "none" : placed);
}

// Sends the click straight to the button's object, not through a screen position as TouchOffer
// does. Shown and clickable are tested separately so the error says which one failed. The step
// afterwards runs a frame before the state is read.
void PressButton(engine::Button* button, const std::string& what) {
  if (!engine::IsShown(button)) throw engine::AutomationError(what + " is not shown (" + Describe() + ")");
  if (!engine::IsClickable(button)) throw engine::AutomationError(what + " is not clickable now (" + Describe() + ")");
  engine::EventSystem::SendClick(button->gameObject(), engine::PointerEventData{});
  engine::Engine::Get().Step();
}

// A finger down on the offer and up again, a frame each, where the player sees it.
void TouchOffer(Race race) {
  LevelBase* host = engine::FindObjectOfType<LevelBase>(true);
  if (!host) throw engine::AutomationError("no level is loaded (" + Describe() + ")");
  // The touch is meant for the level, so it is refused while the popup is up. Otherwise the check
  // after the touch could take the popup that was already open for a result of this press.
  if (OpenPopup()) throw engine::AutomationError("the offer popup is open over the level (" + Describe() + ")");
  UnitOfferItem* offer = PlacedUnder(race == Race::Melee ? host->meleeOffer : host->rangerOffer);
  if (!offer || !offer->gameObject()->activeInHierarchy())
    throw engine::AutomationError("no " + ToString(race) + " offer is shown (" + Describe() + ")");
  glm::vec2 point;
  if (!ScreenPoint(*offer, point)) throw engine::AutomationError("the " + ToString(race) + " offer is not in view");
  // UI comes first, as for a real press: the world lookup is used only where no UI element is hit,
  // so a covered offer would never receive the touch.
  if (engine::GameObject* ui = engine::EventSystem::current->Raycast(point))
    throw engine::AutomationError("the " + ToString(race) + " offer is covered by " + ui->name() + " (" + Describe() + ")");
  // Uses the same lookup the event system uses. It fails if another collider lies in front, if
  // another offer is hit, or if the offer is beyond the pick distance.
  if (OfferManager::OfferAt(point) != offer)
    throw engine::AutomationError("the " + ToString(race) + " offer is not the first thing under its screen point");
  // Down and up each get a step of their own, so the engine sees a press in one frame and the
  // release in a later one. The offer reacts to the press itself.
  engine::InputInjector::TouchDown(point);
  engine::Engine::Get().Step();
  engine::InputInjector::TouchUp(point);
  engine::Engine::Get().Step();
}
}  // namespace

// Without a manager the whole field is null. Otherwise "list" and "placed" are arrays, possibly
// with no elements, and "popup" is null while no offer popup is showing.
Json OffersState() {
  OfferManager* manager = OfferManager::Instance();
  if (!manager) return nullptr;
  Json list = Json::array();
  for (auto* offers : {&manager->meleeOffers, &manager->rangerOffers})
    for (const UnitOfferItem* offer : *offers)
      if (offer) list.push_back(OfferJson(*offer));
  Json placed = Json::array();
  if (LevelBase* host = engine::FindObjectOfType<LevelBase>(true)) {
    // Each offer is stored only if the anchor holds one, so "placed" has at most two entries and
    // contains no nulls.
    if (Json m = PlacedJson("MeleeOffer", host->meleeOffer); !m.is_null()) placed.push_back(std::move(m));
    if (Json r = PlacedJson("RangerOffer", host->rangerOffer); !r.is_null()) placed.push_back(std::move(r));
  }
  return engine::JsonMembers(3)
      .Add("list", std::move(list))
      .Add("placed", std::move(placed))
      .Add("popup", PopupJson())
      .Take();
}

void RegisterOffersAutomation() {
  engine::Automation::RegisterStateField("offers", [] { return OffersState(); });
  engine::Automation::RegisterCommand("offer", [](const Json& cmd) -> Json {
    // A command without "press" gets a default-constructed string, which matches none of the names
    // and ends in the error of the last branch.
    const std::string press = cmd.value("press", std::string());
    if (press == "Melee" || press == "Ranger") {
      TouchOffer(press == "Melee" ? Race::Melee : Race::Ranger);
      // The touch can be delivered and still open nothing, for example when there is no offer
      // popup to show, so the outcome is checked as well.
      if (!OpenPopup()) throw engine::AutomationError("the touch on the " + press + " offer opened no popup (" + Describe() + ")");
    } else if (press == "ads" || press == "close") {
      PopupOffer* popup = OpenPopup();
      if (!popup) throw engine::AutomationError("the offer popup is not open (" + Describe() + ")");
      if (press == "ads") PressButton(popup->adsButton, "the offer popup's ads button");
      else PressButton(popup->BtnClose, "the offer popup's close button");
    } else {
      throw engine::AutomationError("press must be Melee or Ranger (an offer on the level), ads or close (the popup)");
    }
    // The frame number is read after the steps made by the press, so it belongs to the state
    // returned beside it.
    return Json{{"frame", engine::Time::frameCount()}, {"offers", OffersState()}};
  });
}

/*
 * Shows an offer, plays rewarded videos for it and hands over the unit once enough are watched.
 * Show copies the offer's fields into the popup, and the later steps work from those copies. The
 * ads button either starts a video, whose result comes back through OnVideoDone, or goes straight
 * to Grant when the count is already reached. Counts live in the OfferManager, and only a
 * successful purchase resets them.
 */
#include "ui/offers/popup_offer.h"

#include "game/battle/game_controller.h"
#include "game/board/field.h"
#include "game/config/custom_analytic_event.h"
#include "game/config/game_config.h"
#include "game/save/data_manager.h"
#include "game/units/unit.h"
#include "game/units/unit_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "services/ads/advertisements.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "shell/main_controller.h"
#include "shell/my_func.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/offers/offer_manager.h"
#include "ui/offers/unit_offer_item.h"
#include "ui/popups/popup_alert.h"
#include "ui/popups/popup_controller.h"
#include "ui/widgets/unit_templates.h"

using engine::Debug;

namespace {

// Prefers the game controller known to the main controller and searches the loaded objects only
// when there is none. The result can still be null, which Grant handles.
GameController* LevelController() {
  if (::MainController* main = BaseController::MainController())
    if (GameController* game = main->Game.Get()) return game;
  return engine::FindObjectOfType<GameController>();
}

}  // namespace

void PopupOffer::Awake() {
  PopupFullScreen::Awake();
  // A second listener would run OnAdsButton twice for one click, so the button is wired only once.
  if (_wired) return;
  _wired = true;
  if (adsButton) adsButton->onClick.AddListener([this] { OnAdsButton(); });
}

void PopupOffer::Start() {
  PopupFullScreen::Start();
  if (adsButton) adsButton->gameObject()->SetActive(GameConfig::Instance().enableOfferByAds);
  // The callback holds a Ref and tests it, because a captured bare pointer could not tell whether
  // the popup still exists.
  engine::Ref<PopupOffer> self(this);
  CloseCallback.AddListener([self] {
    if (self) self->ReportOffer(CUSTOM_ANALYTIC_EVENT::REJECT_OFFER);
  });
}

void PopupOffer::Show(UnitOfferItem* offer) {
  if (!offer) {
    Debug::LogWarning("PopupOffer: no offer to show");
    return;
  }
  _currentOffer = offer;
  _waitingForVideo = false;
  _offerId = offer->offerId;
  _level = offer->level;
  _race = offer->race;
  _adsRequired = offer->adsRequired;

  // The numbers come from the catalog's stat and the portrait and name from the unit's template.
  // Either may be missing: without a stat, damage and health show "-", and without a template the
  // name is blank.
  UnitManager* catalog = UnitManager::Instance();
  const UnitStatPtr stat = catalog ? catalog->GetUnitStat(_level, _race) : nullptr;
  const Unit* look = catalog ? UnitTemplates::Get(catalog->GetUnit(_level, _race)) : nullptr;
  if (!catalog || !stat) Debug::LogWarning("PopupOffer: the catalog has no " + offer->OfferName());
  if (unitAvatar && look && look->avatar) unitAvatar->sprite = look->avatar;
  if (unitName) unitName->text = look ? look->unitName : std::string();
  if (unitDamage) unitDamage->text = stat ? MyFunc::FormatMoney(stat->damage) : "-";
  if (unitHealth) unitHealth->text = stat ? MyFunc::FormatMoney(stat->health) : "-";
  if (GameConfig::Instance().enableOfferByAds) WriteCount();
  PopupFullScreen::Show();
}

// Writes the count in brackets, for example "(3/10)" after three of ten videos. Without a manager
// the count reads 0.
void PopupOffer::WriteCount() {
  if (!adsCountText) return;
  OfferManager* manager = OfferManager::Instance();
  const int count = manager ? manager->GetOfferAdsCount(_offerId) : 0;
  adsCountText->text = "(" + std::to_string(count) + "/" + std::to_string(_adsRequired) + ")";
}

void PopupOffer::OnAdsButton() {
  if (!IsShowing() || _offerId.empty()) return;
  if (::MainController* main = BaseController::MainController())
    if (UIGameController* hud = main->UIGame.Get())
      hud->buttonAdsTrigger = engine::Ref<engine::GameObject>(adsButton ? adsButton->gameObject() : nullptr);
  OfferManager* manager = OfferManager::Instance();
  // The count can already be full, since a full board or a failed purchase leaves it standing. At
  // 10 of 10 the press goes directly to Grant and no further video is needed.
  if (manager && manager->GetOfferAdsCount(_offerId) >= _adsRequired) {
    Grant();
    return;
  }
  engine::Ref<PopupOffer> self(this);
  // The identifier is copied for the callback: by the time the video ends, _offerId may belong to
  // another offer, and the video must count for the one it was started for.
  const std::string offerId = _offerId;
  _waitingForVideo = true;
  Advertisements::Instance()->ShowRewardedVideo(kVideoPosition, std::function<void(bool)>([self, offerId](bool success) {
    if (PopupOffer* popup = self.Get()) popup->OnVideoDone(success, offerId);
  }));
}

// A failed video changes no count. A successful one is counted first, for the offer it was started
// for, and only then is the popup considered. With 3 required and 2 watched, the third video
// writes "(3/3)" and leads on to Grant.
void PopupOffer::OnVideoDone(bool success, const std::string& offerId) {
  _waitingForVideo = false;
  if (!success) return;
  if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->AdVideoRewarded(kRewardPosition, "Unit");
  OfferManager* manager = OfferManager::Instance();
  const int count = manager ? manager->IncreaseOfferAdsCount(offerId) : 0;
  // A video that ends after the popup closed (or moved to another offer) still counts;
  // its unit waits for the next press of the ads button.
  if (!IsShowing() || offerId != _offerId) return;
  WriteCount();
  if (count < _adsRequired) return;
  Grant();
}

// Tries to put the unit on the level, and each path hides the popup. With no level, a full board
// or a refused purchase the counter is untouched, so the player can come back without watching the
// videos again.
void PopupOffer::Grant() {
  GameController* game = LevelController();
  if (!game) {
    Debug::LogWarning("PopupOffer: no level to put the " + ToString(_race) + " " + std::to_string(_level) +
                      " unit on; the offer keeps its count");
    Hide();
    return;
  }
  if (game->field && game->field->IsFull()) {
    Hide();
    PopupController* popups = PopupController::Current();
    if (popups && popups->PopupAlert) popups->PopupAlert->Show(kFullBoardMessage);
    else Debug::LogWarning(kFullBoardMessage);
    return;
  }
  // The purchase is reported and the counter reset only after TryBuyUnit succeeds. The next unit
  // from this offer then needs the full number of videos again.
  if (game->TryBuyUnit(_level, _race)) {
    ReportOffer(CUSTOM_ANALYTIC_EVENT::BUY_OFFER, "offer_buy_type", "ad");
    if (OfferManager* manager = OfferManager::Instance()) manager->ResetOfferAdsCount(_offerId);
  }
  Hide();
}

// Sends the offer's name and the one-based number of the current level (stored level 0 becomes
// "1"). The extra pair is added only if a name is given, and a null value is sent as blank text.
void PopupOffer::ReportOffer(const char* eventName, const char* extraName, const char* extraValue) const {
  KXAnalytics* analytics = KXMOD::Analytics();
  if (!analytics) return;
  KXAnalytics::TextParameters parameters{
      {"offer_name", ToString(_race) + " " + std::to_string(_level)},
      {"level_name", std::to_string(DataManager::Instance().UserData.CurrentLevel() + 1)}};
  if (extraName) parameters.emplace_back(extraName, extraValue ? extraValue : "");
  analytics->LogEvent(eventName, parameters);
}

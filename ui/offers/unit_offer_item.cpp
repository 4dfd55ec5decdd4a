/*
 * Keeps a placed offer's counter text up to date and opens the offer popup when the offer is
 * pressed. The count itself stays in the OfferManager, so the item polls it every frame and
 * remembers only what it last wrote.
 */
#include "ui/offers/unit_offer_item.h"

#include "game/config/const.h"
#include "game/config/custom_analytic_event.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/render/text_mesh.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "ui/game_sounds.h"
#include "ui/offers/offer_manager.h"
#include "ui/offers/popup_offer.h"
#include "ui/popups/popup_controller.h"

std::string UnitOfferItem::OfferName() const { return ToString(race) + " " + std::to_string(level); }

// The text component is not taken over, as each copy writes to its own.
void UnitOfferItem::CopyFrom(const UnitOfferItem& other) {
  offerId = other.offerId;
  race = other.race;
  level = other.level;
  adsRequired = other.adsRequired;
  prefab = other.prefab;
  // Counts start at 0 and only rise or return to 0, so -1 matches none of them and the refresh
  // below must write the text.
  _shownCount = _shownRequired = -1;
  RefreshCounter();
}

void UnitOfferItem::RefreshCounter() {
  if (!counterText) return;
  OfferManager* manager = OfferManager::Instance();
  const int count = manager ? manager->GetOfferAdsCount(offerId) : 0;
  // Update calls this every frame; the text is rebuilt only when one of the two numbers has
  // changed.
  if (count == _shownCount && adsRequired == _shownRequired) return;
  _shownCount = count;
  _shownRequired = adsRequired;
  counterText->text = std::to_string(count) + "/" + std::to_string(adsRequired);
}

void UnitOfferItem::Update() { RefreshCounter(); }

// Acts on the press, without waiting for the release. The show event is logged even if no popup
// was available.
void UnitOfferItem::OnPointerDown(const engine::PointerEventData&) {
  GameSounds::PlayOneShot(DATA_RESOURCES::AUDIO::LUCKY_REWARD);
  engine::Debug::Log("Click on offer " + gameObject()->name());
  PopupController* popups = PopupController::Current();
  if (popups && popups->PopupOffer) popups->PopupOffer->Show(this);
  else engine::Debug::LogWarning("UnitOfferItem: no offer popup to show " + offerId);
  if (KXAnalytics* analytics = KXMOD::Analytics())
    analytics->LogEvent(CUSTOM_ANALYTIC_EVENT::SHOW_OFFER,
                        KXAnalytics::TextParameters{
                            {"offer_name", OfferName()},
                            {"level_name", std::to_string(DataManager::Instance().UserData.CurrentLevel() + 1)},
                            {"offer_show_type", "click_offer"}});
}

// PopupOffer: the offer popup. It shows the offered unit (portrait, name, damage, health)
// and how many of its rewarded videos are watched; the ads button plays the next video
// ("BuyOfferUnit") and, once the offer's count is reached, puts the unit on the board.
// A full board keeps the count for a later press; closing the popup rejects the offer.
#pragma once

#include <string>
#include <utility>

#include "game/units/unit_types.h"
#include "platform/engine/texture.h"
#include "ui/popups/popup_full_screen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class UnitOfferItem;

class PopupOffer : public PopupFullScreen {
 public:
  static constexpr const char* kVideoPosition = "BuyOfferUnit";
  static constexpr const char* kRewardPosition = "PopupOffer";
  static constexpr const char* kFullBoardMessage = "Can't buy more unit";

  // ---- set by the scene builder
  engine::Image* unitAvatar = nullptr;
  engine::Text* unitName = nullptr;
  engine::Text* unitDamage = nullptr;
  engine::Text* unitHealth = nullptr;
  engine::Text* adsCountText = nullptr;
  engine::Button* adsButton = nullptr;

  using PopupFullScreen::Show;
  void Show(UnitOfferItem* offer);

  // The ads button's action.
  void OnAdsButton();

  // The offer on show (identifier, level, race, videos required), kept as it was when
  // shown: the placed copy it came from goes with its level scene.
  const std::string& OfferId() const { return _offerId; }
  int OfferLevel() const { return _level; }
  Race OfferRace() const { return _race; }
  int AdsRequired() const { return _adsRequired; }
  UnitOfferItem* CurrentOffer() const { return _currentOffer.Get(); }
  // A rewarded video of this popup is under way.
  bool IsWaitingForVideo() const { return _waitingForVideo; }

  void Awake() override;
  void Start() override;

 private:
  void Grant();
  void WriteCount();
  void ReportOffer(const char* eventName, const char* extraName = nullptr, const char* extraValue = nullptr) const;
  void OnVideoDone(bool success, const std::string& offerId);

  engine::Ref<UnitOfferItem> _currentOffer;
  std::string _offerId;
  int _level = 0;
  Race _race = Race::Melee;
  int _adsRequired = 0;
  bool _waitingForVideo = false;
  bool _wired = false;
};

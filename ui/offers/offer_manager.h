// OfferManager: the unit offers of the run. It holds the offer templates of each race (in
// rising level order, set by the scene), numbers them from minOfferUnitLevel when it
// first becomes active, and keeps the rewarded videos watched per offer in memory only:
// they survive level changes, are cleared after every won level and lost on restart.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/units/unit_types.h"
#include "shell/base_controller.h"

namespace engine {
class Transform;
}
class UnitOfferItem;

class OfferManager : public BaseController {
 public:
  // Videos an offer needs when offerAdConfig has no entry for it.
  static constexpr int kDefaultAdsRequired = 10;
  // Identifier prefixes; the offer's one-based level number follows.
  static constexpr const char* kMeleePrefix = "offer_melee_";
  static constexpr const char* kRangerPrefix = "offer_ranger_";

  // The manager of the run, or nullptr before one is created.
  static OfferManager* Instance();

  // ---- set in the scene
  std::vector<UnitOfferItem*> meleeOffers;
  std::vector<UnitOfferItem*> rangerOffers;

  // The first offer of the race's list (Melee: meleeOffers, anything else: rangerOffers)
  // whose level is `level`, or nullptr.
  UnitOfferItem* GetOffer(int level, Race race);
  // The first offer with that identifier, melee offers first, or nullptr.
  UnitOfferItem* GetOffer(const std::string& offerId);

  // The counter of an offer; 0 for an identifier never registered.
  int GetOfferAdsCount(const std::string& offerId);
  // Adds one and returns the new value; an identifier never registered gives 0 and
  // creates nothing.
  int IncreaseOfferAdsCount(const std::string& offerId);
  // Sets a known identifier's counter to 0.
  void ResetOfferAdsCount(const std::string& offerId);
  // Sets every counter to 0 (after a won level).
  void ClearOfferAdsCount();

  // A copy of `offer` (its look and its fields) under `anchor`, or nullptr when the offer
  // has no template to copy.
  UnitOfferItem* PlaceOffer(const UnitOfferItem& offer, engine::Transform* anchor);

  // The offer set-up (numbers, identifiers, videos required, counters at 0). Runs once,
  // when the manager first becomes active or is first asked, whichever comes first.
  void SetUp();
  bool IsSetUp() const { return _setUp; }
  const std::map<std::string, int>& Counters() const { return _offerAdsCount; }

  // The placed offer whose collider is under the screen point (pixels, origin bottom
  // left), or nullptr. The event system asks it for presses that hit no UI element.
  static UnitOfferItem* OfferAt(const glm::vec2& screenPoint);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetUpList(std::vector<UnitOfferItem*>& offers, Race race, const char* prefix);

  std::map<std::string, int> _offerAdsCount;
  bool _setUp = false;
};

/*
 * Numbers the unit offers listed in the scene, counts the videos watched for them, finds the offer
 * under a screen point and builds copies of offers. Set-up turns each list position into a level
 * and an identifier, and the identifiers key the counter map. The lookup and counter methods
 * therefore run SetUp first and work even before Start. Awake publishes the instance and connects
 * OfferAt to the event system; OnDestroy withdraws the instance.
 */
#include "ui/offers/offer_manager.h"

#include "game/config/game_config.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/gui/event_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "ui/offers/unit_offer_item.h"

using engine::Debug;

namespace {
// How far from the camera a press looks for an offer (world units).
constexpr float kPickDistance = 100.0f;

// Built on first use, so Instance does not depend on the order in which globals are initialised.
// It returns a reference because Awake and OnDestroy assign through it.
engine::Ref<OfferManager>& InstanceRef() {
  static engine::Ref<OfferManager> instance;
  return instance;
}
}  // namespace

OfferManager* OfferManager::Instance() { return InstanceRef().Get(); }

void OfferManager::Awake() {
  BaseController::Awake();
  if (OfferManager* other = Instance(); other && other != this) {
    Debug::LogWarning("OfferManager: a second manager on " + gameObject()->name() + " is ignored");
    return;
  }
  InstanceRef() = this;
  // Offers stand in the world, not on a canvas: presses that hit no UI element are
  // looked up among their colliders.
  engine::EventSystem::current->SetWorldPointerTarget([](const glm::vec2& point) -> engine::GameObject* {
    // OfferAt is static and the lambda captures nothing, so the event system holds no pointer to
    // this manager.
    UnitOfferItem* offer = OfferAt(point);
    return offer ? offer->gameObject() : nullptr;
  });
}

// Looks at a single ray hit, so an offer hidden behind another collider is not returned. The
// search goes up through the parents, which lets the collider sit on a child of the offer.
UnitOfferItem* OfferManager::OfferAt(const glm::vec2& screenPoint) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, kPickDistance) || !hit.collider) return nullptr;
  UnitOfferItem* offer = hit.collider->gameObject()->GetComponentInParent<UnitOfferItem>();
  return offer && offer->isActiveAndEnabled() ? offer : nullptr;
}

void OfferManager::Start() {
  BaseController::Start();
  SetUp();
}

void OfferManager::OnDestroy() {
  BaseController::OnDestroy();
  // A second manager that Awake turned away must not clear the reference to the first one when it
  // is destroyed.
  if (Instance() == this) InstanceRef() = engine::Ref<OfferManager>();
}

void OfferManager::SetUp() {
  // Repeated calls end here. Running the rest again would set the counters back to 0 and lose the
  // watched videos.
  if (_setUp) return;
  _setUp = true;
  _offerAdsCount.clear();
  SetUpList(meleeOffers, Race::Melee, kMeleePrefix);
  SetUpList(rangerOffers, Race::Ranger, kRangerPrefix);
}

void OfferManager::SetUpList(std::vector<UnitOfferItem*>& offers, Race race, const char* prefix) {
  const GameConfig& config = GameConfig::Instance();
  const std::vector<int32_t>& ads = config.offerAdConfig;
  const int minLevel = config.minOfferUnitLevel;
  // With 3 entries and 5 offers the message names offers 4 to 5. An empty table is not reported:
  // it means the offers keep their own adsRequired.
  if (!ads.empty() && ads.size() < offers.size())
    Debug::LogError("OfferManager: offerAdConfig has " + std::to_string(ads.size()) + " entries but there are " +
                    std::to_string(offers.size()) + " " + ToString(race) + " offers; offers " +
                    std::to_string(ads.size() + 1) + " to " + std::to_string(offers.size()) + " need " +
                    std::to_string(kDefaultAdsRequired) + " videos");
  for (size_t i = 0; i < offers.size(); ++i) {
    UnitOfferItem* offer = offers[i];
    // An empty slot is skipped but still uses up its index, so the offers after it keep their
    // numbers.
    if (!offer) continue;
    const int index = static_cast<int>(i);
    offer->race = race;
    // With minOfferUnitLevel 5, the first melee offer gets the zero-based level 4 and the
    // identifier "offer_melee_5".
    offer->level = index + minLevel - 1;
    offer->offerId = prefix + std::to_string(index + minLevel);
    if (!ads.empty()) offer->adsRequired = i < ads.size() ? ads[i] : kDefaultAdsRequired;
    _offerAdsCount[offer->offerId] = 0;
  }
}

UnitOfferItem* OfferManager::GetOffer(int level, Race race) {
  SetUp();
  for (UnitOfferItem* offer : race == Race::Melee ? meleeOffers : rangerOffers)
    if (offer && offer->level == level) return offer;
  return nullptr;
}

UnitOfferItem* OfferManager::GetOffer(const std::string& offerId) {
  SetUp();
  for (auto* list : {&meleeOffers, &rangerOffers})
    for (UnitOfferItem* offer : *list)
      if (offer && offer->offerId == offerId) return offer;
  return nullptr;
}

int OfferManager::GetOfferAdsCount(const std::string& offerId) {
  SetUp();
  auto it = _offerAdsCount.find(offerId);
  return it == _offerAdsCount.end() ? 0 : it->second;
}

int OfferManager::IncreaseOfferAdsCount(const std::string& offerId) {
  SetUp();
  auto it = _offerAdsCount.find(offerId);
  if (it == _offerAdsCount.end()) {
    Debug::LogWarning("OfferManager: no offer \"" + offerId + "\" to count a video for");
    return 0;
  }
  return ++it->second;
}

void OfferManager::ResetOfferAdsCount(const std::string& offerId) {
  SetUp();
  if (auto it = _offerAdsCount.find(offerId); it != _offerAdsCount.end()) it->second = 0;
}

void OfferManager::ClearOfferAdsCount() {
  SetUp();
  // The entries stay in the map, so IncreaseOfferAdsCount still knows their identifiers.
  for (auto& [id, count] : _offerAdsCount) count = 0;
}

UnitOfferItem* OfferManager::PlaceOffer(const UnitOfferItem& offer, engine::Transform* anchor) {
  if (!offer.prefab) {
    Debug::LogWarning("OfferManager: offer " + offer.offerId + " has no template to place");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(offer.prefab, anchor);
  if (!go) return nullptr;
  // Puts the copy exactly on the anchor with no turn of its own (the quaternion is the identity, w
  // first). Its scale is left alone.
  if (anchor) {
    go->transform()->SetLocalPosition(glm::vec3(0.0f));
    go->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  go->SetActive(true);
  UnitOfferItem* copy = go->GetComponent<UnitOfferItem>();
  if (!copy) {
    Debug::LogWarning("OfferManager: the template of offer " + offer.offerId + " has no UnitOfferItem");
    // Without this the unusable copy would stay under the anchor.
    engine::Destroy(go);
    return nullptr;
  }
  // The copy takes over the identifier as well, so it shows and raises the same counter as the
  // offer it came from.
  copy->CopyFrom(offer);
  return copy;
}

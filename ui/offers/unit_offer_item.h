// UnitOfferItem: an offer of a unit of a higher level than the player can buy, earned by
// watching rewarded videos. The offer manager holds one template per offer; the battle
// controller places a copy on the level beside the board. Touching the copy opens the
// offer popup; its counter shows the videos watched so far.
#pragma once

#include <string>

#include "game/units/unit_types.h"
#include "platform/engine/resources.h"
#include "platform/gui/event_system.h"
#include "shell/base_controller.h"

namespace engine {
class TextMesh;
}

class UnitOfferItem : public BaseController, public engine::IPointerDownHandler {
 public:
  // ---- set by the offer manager's set-up
  std::string offerId;  // prefix + one-based level; keys the watched-video counter
  Race race = Race::Melee;
  int32_t level = 0;  // zero-based level of the offered unit
  int32_t adsRequired = 10;

  // ---- authored on the template
  engine::PrefabPtr prefab;             // what a copy of this offer is built from
  engine::TextMesh* counterText = nullptr;  // "({0}/{1})" of the watched videos, when set

  // "Melee 3": the race's name, a blank and the level (the analytics name of the offer).
  std::string OfferName() const;
  // Takes the offer's fields (identifier, race, level, videos required, template).
  void CopyFrom(const UnitOfferItem& other);
  // Writes the counter text from the offer manager's counter.
  void RefreshCounter();

  void OnPointerDown(const engine::PointerEventData& data) override;
  void Update() override;

 private:
  int _shownCount = -1;
  int _shownRequired = -1;
};

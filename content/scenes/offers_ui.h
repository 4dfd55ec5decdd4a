// The unit offers as the player sees them: each offer object stands beside the board as
// the offered unit's figure on a glowing pedestal, with a video badge and the count of
// videos watched; the offer popup shows the unit's portrait, name and stats and the
// button that plays the next video. Built into the shell scene: the offer manager (with
// one template per offer and race) below the main controller, the popup under the popup
// canvas.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PopupController;

namespace content {

struct OfferNames {
  static constexpr const char* Manager = "MainController/OfferManager";
  static constexpr const char* Popup = "MainController/PopupController/PopupOffer";
  static constexpr const char* AdsButton = "MainController/PopupController/PopupOffer/Panel/AdsButton";
  static constexpr const char* CloseButton = "MainController/PopupController/PopupOffer/Panel/BtnClose";
};

// Prefab name of the offer object of a kind: "Offers/Melee/<level>", "Offers/Ranger/<level>".
const char* OfferPrefabRoot();

void BuildOffers(engine::GameObject* mainObject, engine::Transform* popupParent, PopupController& popups);

}  // namespace content

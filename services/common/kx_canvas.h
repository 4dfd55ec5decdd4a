// The service layer's overlay canvas (KXCanvas, built from the "KXPluginCanvas" prefab)
// and its loading overlay (KXPopupLoading), which the ad manager shows while it waits to
// show a full-screen ad: KXCommon::UI()->PopupLoading->ShowLoading(true, 3.0f).
#pragma once

#include "platform/engine/coroutine.h"
#include "platform/engine/game_object.h"

class KXPopupLoading : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> IconAds;  // the advertisement icon

  // Shows the overlay, the icon only when asked, and hides it after timeOut seconds of
  // real time.
  void ShowLoading(bool isHasIconAd, float timeOut);
  // Hiding also ends the pending time-out.
  void HideLoading();
  bool IsShowing() const { return gameObject()->activeSelf(); }

 private:
  engine::Coroutine HideAfter(float seconds);
};

class KXCanvas : public engine::Behaviour {
 public:
  engine::Ref<KXPopupLoading> PopupLoading;
};

// Registers the "KXPluginCanvas" prefab unless content registered its own.
void RegisterKXPluginCanvasPrefab();

// PopupController: the registry of every popup of the game, below the main controller on
// the shell scene, kept across scene loads. It holds one reference per popup (set by the
// scene builder; a popup not in this build stays empty), hides them all or all but some,
// and runs the continuation of the result popups (ProcessNext, FinalAction).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "shell/base_controller.h"

class PopupBase;
class PopupFullScreen;
class PopupSetting;
class PopupRate;
class PopupUpdateNewVersion;
class PopupNoInternet;
class PopupLoading;
class PopupAlert;
class PopupDebug;
class PopupVictory;
class PopupDefeat;
class PopupUnlockUnit;
class PopupCollection;
class PopupLuckyReward;
class PopupOfflineEarning;
class PopupFreeUnit;
class PopupOffer;
class PopupHint;
class PopupBoss;
class PopupQuit;
namespace KXMobileAds {
class NativeAdPanel;
}

class PopupController : public BaseController {
 public:
  ::PopupSetting* PopupSetting = nullptr;
  ::PopupRate* PopupRate = nullptr;
  ::PopupUpdateNewVersion* PopupUpdateNewVersion = nullptr;
  ::PopupNoInternet* PopupNoInternet = nullptr;
  ::PopupLoading* PopupLoading = nullptr;
  ::PopupAlert* PopupAlert = nullptr;
  ::PopupDebug* PopupDebug = nullptr;
  ::PopupVictory* PopupVictory = nullptr;
  ::PopupDefeat* PopupDefeat = nullptr;
  ::PopupUnlockUnit* PopupUnlockUnit = nullptr;
  ::PopupCollection* PopupCollection = nullptr;
  ::PopupLuckyReward* PopupLuckyReward = nullptr;
  ::PopupOfflineEarning* PopupOfflineEarning = nullptr;
  ::PopupFreeUnit* PopupFreeUnit = nullptr;
  ::PopupOffer* PopupOffer = nullptr;
  ::PopupHint* PopupHint = nullptr;
  ::PopupBoss* PopupBoss = nullptr;
  ::PopupQuit* PopupQuit = nullptr;
  KXMobileAds::NativeAdPanel* NativeAdPanel = nullptr;

  std::deque<PopupFullScreen*> PopupQueue;
  std::function<void()> FinalAction;

  // The controller of the shell, or nullptr (a level opened on its own).
  static PopupController* Current();

  // Every popup below this controller, inactive ones included, in hierarchy order. Kept
  // while the tree of objects stays as it was (callers poll it every few frames).
  std::vector<PopupBase*> AllPopups() const;
  // The names of the active popups below this controller.
  std::vector<std::string> ActivePopupNames() const;
  // Deactivates every active popup below it.
  void HideAll();
  // Logs "Popup: {name} - {excepted}" for every popup below it and hides those not excepted.
  void HideAllExcept(const std::vector<PopupBase*>& excepts);
  // Shows the first queued popup, else runs FinalAction.
  void ProcessNext();

  void Awake() override;
  void Start() override;

 private:
  mutable std::vector<PopupBase*> _popups;
  mutable uint64_t _popupsVersion = 0;  // the engine's tree version _popups was found at
};

// MainController: the persistent hub of the game scene through which the other
// controllers reach each other (the battle controller of the level on screen, the HUD, the
// popups, the level scene manager, the lucky-reward controller). It starts the service
// layer, wires the ad events to analytics, owns the gem wallet, saves the progress record
// when the application pauses or quits, places the starter units on the very first start,
// and runs the connectivity checks the level scene manager schedules.
// Controllers find it through BaseController::MainController().
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/base_controller.h"

class GameController;
class UIGameController;
class PopupController;
class LevelSceneManager;
class RewardController;

class MainController : public BaseController {
 public:
  static MainController* Instance;

  // ---- the hub (each piece registers itself when it is created)
  engine::Ref<::GameController> Game;
  engine::Ref<::UIGameController> UIGame;
  engine::Ref<::PopupController> Popup;
  engine::Ref<::LevelSceneManager> LevelSceneManager;
  engine::Ref<::RewardController> RewardController;
  engine::GameObject* inGameDebugObj = nullptr;

  // ---- the gem wallet: the balance is UserData.Gem, so every change is stored at once
  void AddGem(int64_t val);
  void AddGemSilent(int64_t val);
  // Refused (false, balance unchanged, "You not enough Gem!") when val is above the balance.
  bool SpendGem(int64_t val);
  // Takes val away, never below 0.
  void DiffGem(int64_t val);

  // ---- application life
  // Stamps SaveGameData.LastOfflineDateTime with the local time and stores the record.
  void OnAppInactive();
  void OnResume() {}
  // The very first start: two level-0 units on the saved board (cell 2 melee, cell 4 ranger).
  void HandleFirstOpen();
  void HandleFirebaseInitDone(bool isSuccess) { (void)isSuccess; }
  // Run on every remote-fetch-done event: ad manager, game configuration, zero counters as
  // user properties, cross promotion. Harmless to repeat.
  void InitPluginsAfterRemoteFetchDone();
  void InitEventAdsAndLogAnalytics();
  // The service layer and the game's remote defaults, once per run: the loading scene
  // starts them (its wait needs the fetch and the ad manager), the main controller's start
  // finds them running. Until a main controller exists, each fetch-done event runs the
  // steps of InitPluginsAfterRemoteFetchDone.
  static void StartServiceLayer();

  // ---- advertising and store
  void DelayShowBannerAds();
  void HideBannerAds();
  // "market://details?id=" + the application identifier.
  void OpenAppInStore();
  static std::string StoreLink();

  // ---- connectivity
  // False (and "Error. Check internet connection!") when the platform reports no network;
  // sets GameInfo::IsLastestCheckNetworkFail.
  bool CheckInternetReachable();
  // Fetches the probe page; success when its first 80 characters name
  // "schema.org/WebPage". Hides the loading popup; sets GameInfo::IsLastestCheckInternetFail.
  void CheckInternetConnect();
  // Blocking GET: on a 2xx answer the first 80 characters of the body, padded with NUL to
  // exactly 80; empty on any other status or any failure.
  static std::string GetHtmlFromUri(const std::string& resource);
  // The probe page's address: GameConfig::internetProbeUrl (empty by default: no probe,
  // a check counts as failed), unless set here for this run.
  static std::string ProbeUrl();
  static void SetProbeUrl(const std::string& url);
  // Whether the connectivity watch asks the platform only (no probe address configured).
  static bool CheckOnlyReachability();
  static constexpr size_t kProbeBlock = 80;
  static constexpr const char* kProbeMarker = "schema.org/WebPage";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // The HUD's gem counter follows the balance, when there is a HUD.
  void ShowBalance(bool animate);
  void SetDisplaySettings();
  int _fetchDoneHandler = 0;
  int _firebaseHandler = 0;
  bool _started = false;
};

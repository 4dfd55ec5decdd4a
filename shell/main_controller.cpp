/*
 * Starts the services behind the game scene, passes ad events on to analytics, changes the gem
 * balance and tests the connection. Awake publishes the controller through Instance; Start then
 * brings up the service layer, subscribes to its events and catches up on a remote fetch that has
 * already ended. The fetch-done steps are a free function, so they can also run before a
 * controller exists. Wallet methods write UserData first and refresh the HUD afterwards, except
 * the silent one. The connectivity checks leave their verdicts in GameInfo flags, which Awake
 * clears.
 */
#include "shell/main_controller.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/config/const.h"
#include "game/config/custom_analytic_event.h"
#include "game/config/game_config.h"
#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/screen.h"
#include "platform/input/input.h"
#include "platform/web/web_request.h"
#include "services/ads/ads_host.h"
#include "services/ads/advertisements.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "services/common/kx_const.h"
#include "services/remote_config/kx_remote_config.h"
#include "shell/level_scene_manager.h"
#include "shell/shell_links.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_loading.h"

using engine::Debug;

// Set in Awake and cleared in OnDestroy. While it is null, the fetch-done handler of
// StartServiceLayer does the work itself.
MainController* MainController::Instance = nullptr;

namespace {

// The probe page's address, per engine: a restart goes back to the configured default.
struct ProbeSettings {
  // Unset means the configured address applies; a set but empty string is an override too, and
  // turns the probe off.
  std::optional<std::string> url;
};

// Kept as an engine subsystem, so the once-only mark belongs to the running engine and not to the
// process.
struct ServiceStart {
  bool started = false;
};

// The steps of every fetch-done event.
void RunFetchDoneSteps() {
  KXRemoteConfig* remote = KXMOD::RemoteConfig();
  // Without a remote store the ad manager still gets initialized, with the UMP switch off.
  Advertisements::Instance()->Initialize(remote ? remote->EnableUMP : false);
  if (remote) GameConfig::Instance().UpdateConfigsFromRemote(*remote);

  const auto& save = DataManager::Instance().SaveGameData;
  if (KXAnalytics* analytics = KXMOD::Analytics()) {
    // Only counters still at zero are reported here. Once ads have been viewed, the show handlers
    // in InitEventAdsAndLogAnalytics send the two ad properties.
    if (save.NumInterAdView == 0) analytics->SetUserProperty("property_view_ad_inter", "0");
    if (save.NumVideoAdView == 0) analytics->SetUserProperty("property_view_ad_reward", "0");
    if (save.NumLevelCompleted == 0) analytics->SetUserProperty("property_completed_level", "0");
  }
  ShellLinks::StartCrossPromo();
}

template <size_t N>
bool InList(const std::array<int32_t, N>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- creation and start

void MainController::Awake() {
  BaseController::Awake();
  Popup = gameObject()->GetComponentInChildren<PopupController>(true);
  engine::DontDestroyOnLoad(gameObject());
  // From here on the handler in StartServiceLayer stands back. A fetch that ends between Awake and
  // Start is not lost, because Start looks at IsFetchDone itself.
  Instance = this;
  // The ad layer's level gates ("level_start_show_inter") read the player's level here.
  AdsHost::SetCurrentLevelProvider([] { return DataManager::Instance().UserData.CurrentLevel(); });
  // A new shell is a new run: no connectivity verdict carries over from an earlier one.
  GameInfo::IsLastestCheckNetworkFail = false;
  GameInfo::IsLastestCheckInternetFail = false;
  GameInfo::IsPopupNoInternetShow = false;
}

void MainController::Start() {
  BaseController::Start();
  Debug::Log("Init Main Controller");
  SetDisplaySettings();

  // Must come before the subscriptions below; it does nothing when the loading scene has already
  // started the layer.
  StartServiceLayer();
  KXMOD* mod = KXMOD::Instance();

  // The handlers hold a Ref, not a bare this, so an event that arrives after the controller is
  // gone is ignored.
  engine::Ref<MainController> self(this);
  _firebaseHandler = mod->OnFirebaseInitializedEvent.Add([self](bool ok) {
    if (self) self->HandleFirebaseInitDone(ok);
  });
  _fetchDoneHandler = mod->OnRemoteFetchDoneEvent.Add([self] {
    if (self) self->InitPluginsAfterRemoteFetchDone();
  });
  // A fetch that ended before this start (during the loading scene, or inside Initialize
  // when the analytics client is off) is caught up once.
  if (KXRemoteConfig* remote = KXMOD::RemoteConfig(); remote && remote->IsFetchDone) InitPluginsAfterRemoteFetchDone();

  InitEventAdsAndLogAnalytics();

  // Either of the two switches is enough to hide the debug object.
  if (inGameDebugObj) inGameDebugObj->SetActive(!KXCONST::DisableAllDebugMode && !KXCONST::DisableInGameDebug);

  if (DataManager::Instance().UserData.IsFirstTimePlaying()) HandleFirstOpen();
  _started = true;
}

void MainController::OnDestroy() {
  BaseController::OnDestroy();
  // On engine shutdown the service layer may be gone already, so the handlers are removed only
  // while both still exist.
  if (engine::Engine::Exists() && KXMOD::initialized()) {
    KXMOD* mod = KXMOD::Instance();
    mod->OnFirebaseInitializedEvent.Remove(_firebaseHandler);
    mod->OnRemoteFetchDoneEvent.Remove(_fetchDoneHandler);
  }
  // A newer controller may have taken over Instance; destroying the older one must not clear it.
  if (Instance == this) Instance = nullptr;
}

void MainController::SetDisplaySettings() {
  engine::Application::SetTargetFrameRate(60);  // vertical sync off: the frame rate is the target
  engine::Screen::SetSleepTimeout(-1);            // the screen never sleeps
  engine::Input::SetMultiTouchEnabled(false);  // the board and the buttons follow one finger
}

void MainController::InitPluginsAfterRemoteFetchDone() { RunFetchDoneSteps(); }

void MainController::StartServiceLayer() {
  auto& state = engine::Engine::Get().Subsystem<ServiceStart>();
  if (state.started) return;
  // Marked before Initialize runs, so a nested call during initialization returns at once.
  state.started = true;
  KXMOD* mod = KXMOD::Instance();
  mod->Initialize();
  // The defaults go into the store that Initialize has set up, so this cannot move above that
  // call.
  if (KXRemoteConfig* remote = KXMOD::RemoteConfig()) GameConfig::Instance().SetDefaultConfigs(*remote);
  else Debug::LogWarning("MainController: no remote configuration store; the game runs on its own defaults");
  mod->OnRemoteFetchDoneEvent.Add([] {
    // Once a main controller exists its own handler runs the same steps; the test keeps one event
    // from running them twice.
    if (!MainController::Instance) RunFetchDoneSteps();
  });
}

void MainController::InitEventAdsAndLogAnalytics() {
  Advertisements* ads = Advertisements::Instance();
  // The client is looked up at each event instead of being captured once, so the handlers cope
  // with analytics that is off or comes up later.
  auto analytics = [] { return KXMOD::Analytics(); };
  ads->OnInterstitialLoaded.Add([analytics](const std::string&) {
    if (auto* a = analytics()) a->AdInterLoadSuccess("");
  });
  ads->OnInterstitialLoadFailed.Add([analytics](const std::string&, AdLoadFailedData data) {
    if (auto* a = analytics()) a->AdInterLoadFailed(data.ErrorCode, data.ErrorMessage, "", "", "");
  });
  ads->OnInterstitialShow.Add([analytics](const std::string&, const std::string& position) {
    auto& save = DataManager::Instance().SaveGameData;
    // Counted before the client is checked, so views add up even with analytics off. The total
    // adds both kinds: the third interstitial after two rewarded videos reports 3 and 5.
    int count = ++save.NumInterAdView;
    auto* a = analytics();
    if (!a) return;
    a->AdInterShow(position);
    a->CampaignAdInterView(count);
    a->CampaignAdTotalView(count + save.NumVideoAdView);
    // The user property is updated only when the count hits a listed milestone, not at every view.
    if (InList(CUSTOM_ANALYTIC_EVENT::PropertyViewAdInterList, count))
      a->SetUserProperty("property_view_ad_inter", std::to_string(count));
  });
  ads->OnRewardedLoaded.Add([analytics](const std::string&) {
    if (auto* a = analytics()) a->AdVideoLoadSuccess("");
  });
  ads->OnRewardedLoadFailed.Add([analytics](const std::string&, AdLoadFailedData data) {
    if (auto* a = analytics()) a->AdVideoLoadFailed(data.ErrorCode, data.ErrorMessage, "", "", "");
  });
  ads->OnRewardedShow.Add([analytics](const std::string&, const std::string& position) {
    auto& save = DataManager::Instance().SaveGameData;
    // Mirrors the interstitial handler with the two counters swapped, so both report the same
    // combined total.
    int count = ++save.NumVideoAdView;
    auto* a = analytics();
    if (!a) return;
    a->AdVideoShow(position);
    a->CampaignAdVideoView(count);
    a->CampaignAdTotalView(count + save.NumInterAdView);
    if (InList(CUSTOM_ANALYTIC_EVENT::PropertyViewAdRewardList, count))
      a->SetUserProperty("property_view_ad_reward", std::to_string(count));
  });
  ads->OnUserEarnRewarded.Add([analytics](const std::string&, const std::string& position) {
    if (auto* a = analytics()) a->AdVideoRewarded(position, "");
  });
  ads->OnBannerShow.Add([analytics](const std::string&) {
    if (auto* a = analytics()) a->AdBannerShow();
  });
  ads->OnAppOpenShow.Add([analytics](const std::string&, const std::string& position) {
    if (auto* a = analytics()) a->AdOpenShow(position);
  });
  ads->OnPaid.Add([analytics](const std::string& network, const std::string& adType, AdPaidData data) {
    if (auto* a = analytics())
      a->LogAdImpression(network, adType, data.Mediation, data.AdUnit, data.Value, data.MicroValue, data.CurrencyCode);
  });
}

void MainController::HandleFirstOpen() {
  Debug::Log("==> Handle First Open");
  auto& data = DataManager::Instance();
  // Start has its own first-play test; this second flag keeps a repeated call from overwriting
  // cells 2 and 4 of a board already in use.
  if (!data.UserData.IsFirstOpen()) return;
  data.SaveGameData.Units[2] = UnitEntity(0, Race::Melee);
  data.SaveGameData.Units[4] = UnitEntity(0, Race::Ranger);
  data.UserData.SetIsFirstOpen(false);
}

// ---- the wallet

void MainController::ShowBalance(bool animate) { ShellLinks::HudShowGem(*this, animate); }

// The balance is written before ShowBalance, so the HUD is refreshed after the new amount is in
// place.
void MainController::AddGem(int64_t val) {
  auto& user = DataManager::Instance().UserData;
  user.SetGem(user.Gem() + val);
  ShowBalance(true);
  Debug::Log("==> Gem: normal " + std::to_string(val) + " " + std::to_string(user.Gem()));
}

// Same change as AddGem, but the HUD is not told; its counter catches up at the next ShowBalance.
void MainController::AddGemSilent(int64_t val) {
  auto& user = DataManager::Instance().UserData;
  user.SetGem(user.Gem() + val);
  Debug::Log("==> Gem: slient " + std::to_string(val) + " " + std::to_string(user.Gem()));
}

bool MainController::SpendGem(int64_t val) {
  auto& user = DataManager::Instance().UserData;
  // Spending the exact balance is allowed: 50 of 50 leaves 0, while 51 of 50 is refused before
  // anything changes.
  if (user.Gem() < val) {
    Debug::Log("You not enough Gem!");
    return false;
  }
  user.SetGem(user.Gem() - val);
  ShowBalance(true);
  // Every change of the balance has its line, so the log alone adds up to the balance.
  Debug::Log("Wallet: spend " + std::to_string(val) + " " + std::to_string(user.Gem()));
  return true;
}

void MainController::DiffGem(int64_t val) {
  auto& user = DataManager::Instance().UserData;
  const int64_t before = user.Gem();
  // Takes what is there when val is larger: a balance of 30 less 50 becomes 0, and the log line
  // below shows the 30 really taken.
  user.SetGem(before < val ? 0 : before - val);
  ShowBalance(true);
  Debug::Log("Wallet: diff " + std::to_string(before - user.Gem()) + " " + std::to_string(user.Gem()));
}

// ---- application life

void MainController::OnAppInactive() {
  auto& data = DataManager::Instance();
  // Stamped before SaveGame, so the stored record carries the time of this pause or quit.
  data.SaveGameData.LastOfflineDateTime = DateTime::Now();
  data.SaveGame();
}

void MainController::OnApplicationPause(bool paused) {
  if (paused) OnAppInactive();
  else OnResume();
}

void MainController::OnApplicationQuit() { OnAppInactive(); }

// ---- advertising and store

void MainController::DelayShowBannerAds() {
  Advertisements::Instance()->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
}

void MainController::HideBannerAds() { Advertisements::Instance()->HideBanner(); }

std::string MainController::StoreLink() { return "market://details?id=" + engine::Application::identifier(); }

void MainController::OpenAppInStore() { engine::Application::OpenURL(StoreLink()); }

// ---- connectivity

bool MainController::CheckInternetReachable() {
  bool reachable = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
  if (!reachable) Debug::Log("Error. Check internet connection!");
  // Written on success as well, so a restored network clears an earlier failure.
  GameInfo::IsLastestCheckNetworkFail = !reachable;
  return reachable;
}

void MainController::CheckInternetConnect() {
  // Blocks the caller until the request ends; only then is the loading popup hidden.
  std::string html = GetHtmlFromUri(ProbeUrl());
  bool fail;
  if (html.empty()) {
    Debug::Log("No Connection!");
    fail = true;
  } else {
    // The 18-character marker must lie wholly within the 80-character block, so it has to start at
    // offset 62 or earlier. An answer with an empty body lands here too, since its block is 80
    // NULs and not an empty string.
    fail = html.find(kProbeMarker) == std::string::npos;
    Debug::Log(fail ? "Not Found Connection!" : "Connect Internet success!");
  }
  if (Popup && Popup->PopupLoading) Popup->PopupLoading->Hide();
  GameInfo::IsLastestCheckInternetFail = fail;
}

std::string MainController::GetHtmlFromUri(const std::string& resource) {
  // No configured address means no request at all, and CheckInternetConnect counts that as a
  // failure.
  if (resource.empty()) return "";
  auto request = engine::WebRequest::GetBlocking(resource);
  if (!request || request->result() != engine::WebResult::Success) return "";
  long status = request->responseCode();
  if (status < 200 || status >= 299) return "";
  std::string block(kProbeBlock, '\0');
  const std::string& body = request->text();
  // The smaller size bounds the copy: a 30-byte body fills 30 characters and leaves 50 NULs, while
  // a longer one is cut at 80.
  std::copy_n(body.begin(), std::min(body.size(), kProbeBlock), block.begin());
  return block;
}

std::string MainController::ProbeUrl() {
  const auto& url = engine::Engine::Get().Subsystem<ProbeSettings>().url;
  // The optional is tested, not the string, so an empty override wins over the configured address.
  return url ? *url : GameConfig::Instance().internetProbeUrl;
}

bool MainController::CheckOnlyReachability() {
  // Both conditions count: an address set through SetProbeUrl makes this false even when the game
  // is configured for reachability only.
  return ConfigGame::CheckOnlyInternetReachAbility && ProbeUrl().empty();
}

void MainController::SetProbeUrl(const std::string& url) { engine::Engine::Get().Subsystem<ProbeSettings>().url = url; }

/*
 * Connects the ad layer to the overlay, remote store, session record and attribution. A linked
 * call first tries its replacement slot, then the real service, and gives a neutral result
 * (nothing, 0 or no action) when that service does not exist. InitializeCommon, the two debug
 * switches and CurrentLevel have no slot. The replacements and the level provider are kept for the
 * whole process.
 */
#include "services/ads/ads_host.h"

#include "platform/engine/debug.h"
#include "services/analytics/kx_adjust.h"
#include "services/bootstrap/kx_mod.h"
#include "services/common/kx_common.h"
#include "services/common/kx_const.h"
#include "services/remote_config/kx_remote_config.h"

namespace AdsHost {

namespace {
// A function-local static is built on first use, so SetLinks also works during the static
// initialisation of another source file.
Links& L() {
  static Links links;
  return links;
}
std::function<int()>& LevelProvider() {
  static std::function<int()> provider;
  return provider;
}

// The store exists once the bootstrap ran its Initialize.
KXRemoteConfig* Store() { return KXMOD::initialized() ? KXMOD::RemoteConfig() : nullptr; }

// Looked up again on each call; a null result makes ShowLoading and HideLoading do nothing.
KXPopupLoading* Overlay() {
  auto* canvas = KXCommon::UI();
  return canvas ? canvas->PopupLoading.Get() : nullptr;
}
}  // namespace

// Replaces the whole set at once: a slot left empty goes back to the service layer, and
// SetLinks({}) restores all of them.
void SetLinks(Links links) { L() = std::move(links); }

void InitializeCommon() {
  if (auto* common = KXCommon::Instance()) common->Initialize();
}

bool DisableAllDebugLog() { return KXCONST::DisableAllDebugLog; }

bool DisableAllDebugMode() { return KXCONST::DisableAllDebugMode; }

void ShowLoading(bool isHasIconAd, float timeOut) {
  if (L().ShowLoading) return L().ShowLoading(isHasIconAd, timeOut);
  if (auto* overlay = Overlay()) overlay->ShowLoading(isHasIconAd, timeOut);
}

void HideLoading() {
  if (L().HideLoading) return L().HideLoading();
  if (auto* overlay = Overlay()) overlay->HideLoading();
}

// An empty result means there is no store, which differs from a record full of zeros. A field
// added to AdsRemoteValues must also be copied here, or it keeps its default.
std::optional<AdsRemoteValues> RemoteValues() {
  if (L().RemoteValues) return L().RemoteValues();
  auto* r = Store();
  if (!r) return std::nullopt;
  AdsRemoteValues v;
  v.IntervalAppOpenFromStart = r->IntervalAppOpenFromStart;
  v.IntervalBetweenAppOpen = r->IntervalBetweenAppOpen;
  v.IntervalBetweenAppOpenInterstitial = r->IntervalBetweenAppOpenInterstitial;
  v.IntervalBetweenAppOpenRewarded = r->IntervalBetweenAppOpenRewarded;
  v.IntervalInterstitialFromStart = r->IntervalInterstitialFromStart;
  v.IntervalBetweenInterstitial = r->IntervalBetweenInterstitial;
  v.IntervalBetweenInterstitialRewarded = r->IntervalBetweenInterstitialRewarded;
  v.IntervalBetweenInterstitialAppOpen = r->IntervalBetweenInterstitialAppOpen;
  v.IntervalReloadNativeAd = r->IntervalReloadNativeAd;
  v.MaxRetryLoadAd = r->MaxRetryLoadAd;
  v.WaitAdditionRetryLoadAd = r->WaitAdditionRetryLoadAd;
  v.WaitWaterfallLoadAd = r->WaitWaterfallLoadAd;
  v.DisableResetWaterfallWhenLoadSuccess = r->DisableResetWaterfallWhenLoadSuccess;
  v.EnableShowLoadingAds = r->EnableShowLoadingAds;
  v.TimeShowLoadingAds = r->TimeShowLoadingAds;
  v.EnableShowAppOpenWhenLoading = r->EnableShowAppOpenWhenLoading;
  v.EnableShowAppOpenFirstOpen = r->EnableShowAppOpenFirstOpen;
  v.TimeWaitShowAppOpenWhenLoading = r->TimeWaitShowAppOpenWhenLoading;
  v.AdOrderJson = r->AdOrderJson;
  return v;
}

// A replacement runs outside the try, so what it throws reaches the caller; only the store's own
// exceptions turn into 0.
int GetIntCustomConfig(const std::string& key) {
  if (L().GetIntCustomConfig) return L().GetIntCustomConfig(key);
  auto* r = Store();
  if (!r) return 0;
  try {
    return r->GetIntCustomConfig(key);
  } catch (const std::exception& e) {
    // A malformed remote value must not stop an ad request: it counts as unset.
    engine::Debug::LogError("Remote value " + key + " is not a whole number, using 0: " + e.what());
    return 0;
  }
}

std::optional<AdKey> AdmobKey() {
  if (L().AdmobKey) return L().AdmobKey();
  auto* r = Store();
  if (!r) return std::nullopt;
  return r->AdmobKey;
}

int UserActiveSession() {
  if (L().UserActiveSession) return L().UserActiveSession();
  return KXMOD::initialized() ? KXMOD::Instance()->userActiveData.UserActiveSession : 0;
}

// With neither a replacement nor an attribution object the impression is dropped silently.
void LogRevenue(const std::string& network, const std::string& adType, const AdPaidData& data) {
  if (L().LogRevenue) return L().LogRevenue(network, adType, data);
  if (auto* adjust = KXMOD::Adjust()) adjust->LogRevenue(network, adType, data);
}

void SetCurrentLevelProvider(std::function<int()> provider) { LevelProvider() = std::move(provider); }

int CurrentLevel() {
  auto& p = LevelProvider();
  // Calling an empty std::function throws, hence the test before the call.
  return p ? p() : 0;
}

}  // namespace AdsHost

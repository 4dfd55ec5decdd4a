/*
 * Exposes the service layer to the engine's automation interface: a "remote_config" command that
 * dumps the values in force, and a "services" entry in the state report. Both handlers look the
 * services up when called and change no settings. Before start-up they differ: the command raises
 * an error, while the state entry is null.
 */
#include "services/bootstrap/services_automation.h"

#include "platform/engine/automation.h"
#include "platform/sdk/remote_config/remote_config_client.h"
#include "services/bootstrap/kx_mod.h"
#include "services/common/kx_common.h"
#include "services/remote_config/kx_remote_config.h"

namespace {
using Json = engine::Automation::Json;

// The switch has no default, so compilers that check enum coverage can point out a newly added
// status; the final return catches values outside the enum.
const char* StatusName(sdk::LastFetchStatus s) {
  switch (s) {
    case sdk::LastFetchStatus::Success: return "success";
    case sdk::LastFetchStatus::Failure: return "failure";
    case sdk::LastFetchStatus::Pending: return "pending";
  }
  return "unknown";
}
// Built like StatusName, except that Invalid is worded as "none" for the reader of the report.
const char* ReasonName(sdk::FetchFailureReason r) {
  switch (r) {
    case sdk::FetchFailureReason::Invalid: return "none";
    case sdk::FetchFailureReason::Throttled: return "throttled";
    case sdk::FetchFailureReason::Error: return "error";
  }
  return "unknown";
}

// The JSON names match the struct's members, and one helper serves all three networks, so a new id
// has to be added only here.
Json AdKeyJson(const AdKey& k) {
  return Json{{"banner_id", k.banner_id},         {"interstitial_id", k.interstitial_id},
              {"interstitial_id2", k.interstitial_id2}, {"interstitial_id3", k.interstitial_id3},
              {"rewarded_id", k.rewarded_id},     {"rewarded_id2", k.rewarded_id2},
              {"rewarded_id3", k.rewarded_id3},   {"app_open_id", k.app_open_id},
              {"app_open_id2", k.app_open_id2},   {"app_open_id3", k.app_open_id3},
              {"native_id", k.native_id},         {"native_id2", k.native_id2},
              {"native_id3", k.native_id3}};
}

Json RemoteConfigCommand(const Json&) {
  KXRemoteConfig* rc = KXMOD::RemoteConfig();
  // The component exists only after KXMOD::Initialize has created it, so null here means the
  // start-up has not run or there is no engine.
  if (!rc) throw engine::AutomationError("the services have not been started");
  const auto& info = sdk::RemoteConfigClient::DefaultInstance().Info();
  // Read from the component's members at the time of the call, so the same command can give
  // different answers before and after a fetch. A field added to KXRemoteConfig stays invisible
  // here until it is listed.
  Json fields{{"VersionForceUpdate", rc->VersionForceUpdate},
              {"FirstLevelShowRate", rc->FirstLevelShowRate},
              {"NumberLevelBetweenShowRate", rc->NumberLevelBetweenShowRate},
              {"EnableGDPR", rc->EnableGDPR},
              {"EnableUMP", rc->EnableUMP},
              {"EnableTutorial", rc->EnableTutorial},
              {"EnableShowLoadingAds", rc->EnableShowLoadingAds},
              {"TimeShowLoadingAds", rc->TimeShowLoadingAds},
              {"EnableShowAppOpenWhenLoading", rc->EnableShowAppOpenWhenLoading},
              {"EnableShowAppOpenFirstOpen", rc->EnableShowAppOpenFirstOpen},
              {"TimeWaitShowAppOpenWhenLoading", rc->TimeWaitShowAppOpenWhenLoading},
              {"IntervalAppOpenFromStart", rc->IntervalAppOpenFromStart},
              {"IntervalBetweenAppOpen", rc->IntervalBetweenAppOpen},
              {"IntervalBetweenAppOpenInterstitial", rc->IntervalBetweenAppOpenInterstitial},
              {"IntervalBetweenAppOpenRewarded", rc->IntervalBetweenAppOpenRewarded},
              {"IntervalInterstitialFromStart", rc->IntervalInterstitialFromStart},
              {"IntervalBetweenInterstitial", rc->IntervalBetweenInterstitial},
              {"IntervalBetweenInterstitialRewarded", rc->IntervalBetweenInterstitialRewarded},
              {"IntervalBetweenInterstitialAppOpen", rc->IntervalBetweenInterstitialAppOpen},
              {"IntervalReloadNativeAd", rc->IntervalReloadNativeAd},
              {"MaxRetryLoadAd", rc->MaxRetryLoadAd},
              {"WaitAdditionRetryLoadAd", rc->WaitAdditionRetryLoadAd},
              {"WaitWaterfallLoadAd", rc->WaitWaterfallLoadAd},
              {"DisableResetWaterfallWhenLoadSuccess", rc->DisableResetWaterfallWhenLoadSuccess},
              {"AdmobKey", AdKeyJson(rc->AdmobKey)},
              {"ApplovinKey", AdKeyJson(rc->ApplovinKey)},
              {"IronSourceKey", AdKeyJson(rc->IronSourceKey)},
              {"AdOrderJson", rc->AdOrderJson}};
  // Starts as an object so that an empty list is reported as {} and not as null. The first entry
  // of a repeated key wins: "a" with 1 and then "a" with 2 is reported as 1.
  Json custom = Json::object();
  for (auto& c : rc->CustomConfigs)
    if (!custom.contains(c.key)) custom[c.key] = c.value;
  // "fetch_done" comes from the component and "fetch" from the client, so the two need not agree:
  // KXMOD also marks the store done when the client is not ready. A default time point means no
  // fetch time is recorded and gives an empty text in place of the clock's epoch.
  return Json{{"fetch_done", rc->IsFetchDone},
              {"fetch",
               {{"status", StatusName(info.LastFetchStatus)},
                {"reason", ReasonName(info.LastFetchFailureReason)},
                {"fetch_time", info.FetchTime == sdk::WallClock::time_point{} ? "" : sdk::FormatLocalTime(info.FetchTime)}}},
              {"fields", fields},
              {"custom", custom}};
}

Json ServicesState() {
  // Has to come before Instance(), which would otherwise create the persistent object just because
  // the state was queried.
  if (!KXMOD::initialized()) return nullptr;
  KXMOD* mod = KXMOD::Instance();
  KXRemoteConfig* rc = KXMOD::RemoteConfig();
  KXCommon* common = KXCommon::Instance();
  // The pointers are tested inside the expressions, so a missing component reads as false and the
  // rest of the report is still delivered.
  return Json{{"initialized", true},
              {"session", mod->userActiveData.UserActiveSession},
              {"day", mod->userActiveData.UserActiveDay},
              {"firebase_initialized", mod->IsFirebaseInitialized},
              {"fetch_done", rc && rc->IsFetchDone},
              {"internet", common && common->IsInternetAvailability()}};
}
}  // namespace

// Only registers the handlers and touches no service, so it does not depend on KXMOD having been
// initialized.
void RegisterServicesAutomation() {
  engine::Automation::RegisterCommand("remote_config", RemoteConfigCommand);
  engine::Automation::RegisterStateField("services", ServicesState);
}

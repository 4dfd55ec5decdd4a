/*
 * Connects KXMOD to the analytics, attribution, messaging and remote-configuration clients, so
 * that the start-up code needs none of their headers. Settings and the debug switch are copied
 * into the components at creation, whereas activity counts are read back from KXMOD each time they
 * are asked for. Client callbacks are reduced to plain bools and strings before they are passed
 * on.
 */
#include "services/bootstrap/service_links.h"

#include "platform/engine/debug.h"
#include "platform/sdk/analytics/analytics_platform.h"
#include "platform/sdk/analytics/messaging.h"
#include "platform/sdk/remote_config/http_source.h"
#include "platform/sdk/remote_config/remote_config_client.h"
#include "services/analytics/kx_adjust.h"
#include "services/analytics/kx_analytics.h"
#include "services/analytics/kx_apps_flyer.h"
#include "services/bootstrap/kx_mod.h"
#include "services/bootstrap/mod_settings.h"

void ConfigureRemoteConfigClient(const std::string& url) {
  if (url.empty()) return;  // the client's own default: remote_config.json in the data folder
  sdk::RemoteConfigClient::DefaultInstance().SetSource(std::make_unique<sdk::HttpSource>(url));
}

// Needs mod.enableDebug to be final, since it is copied and not followed later.
void CreateAnalyticsComponents(KXMOD& mod, const ModSettings& settings) {
  auto* analytics = mod.gameObject()->AddComponent<KXAnalytics>();
  analytics->EnableAnalytics = settings.enableAnalytics;
  analytics->EnableDebug = mod.enableDebug;
  // The common parameters read the live record, so they follow it if it changes.
  engine::Ref<KXMOD> self(&mod);
  // These getters can outlive the KXMOD object, so each tests its Ref and falls back to 0.
  analytics->UserActiveDay = [self] { return self ? self->userActiveData.UserActiveDay : 0; };
  analytics->UserActiveSession = [self] { return self ? self->userActiveData.UserActiveSession : 0; };
  analytics->TimeStart = [self] { return self ? self->TimeStart : 0.0f; };
  mod.analytics = analytics;
}

// Both components are added even when their switches are off, so the accessors return objects and
// the switches alone carry the settings.
void CreateAttributionComponents(KXMOD& mod, const ModSettings& settings) {
  auto* appsFlyer = mod.gameObject()->AddComponent<KXAppsFlyer>();
  appsFlyer->EnableAppsFlyer = settings.enableAppsFlyer;
  appsFlyer->EnableAppsFlyerPaidEvent = settings.enableAppsFlyerPaidEvent;
  appsFlyer->EnableAppsFlyerAllEvent = settings.enableAppsFlyerAllEvent;
  appsFlyer->EnableDebug = mod.enableDebug;
  mod.appsFlyer = appsFlyer;

  auto* adjust = mod.gameObject()->AddComponent<KXAdjust>();
  adjust->EnableAdjust = settings.enableAdjust;
  adjust->EnableAdjustEvent = settings.enableAdjustEvent;
  adjust->EnableAdjustPaidEvent = settings.enableAdjustPaidEvent;
  mod.adjust = adjust;
}

// Does nothing when the analytics component is not there, so the dependency callback need not
// check for it.
void SetAnalyticsFirebaseInitialized(KXMOD& mod, bool initialized) {
  if (auto* analytics = mod.analytics.Get()) analytics->IsFirebaseInitialized = initialized;
}

// Only Available counts as success; every other status arrives as false, with its name kept for
// the log.
void RunClientDependencyCheck(std::function<void(bool available, const std::string& status)> done) {
  sdk::AnalyticsPlatform::Get().CheckAndFixDependenciesAsync([done](sdk::DependencyStatus status) {
    if (done) done(status == sdk::DependencyStatus::Available, sdk::DependencyStatusName(status));
  });
}

void SubscribePushMessaging(std::function<void(const std::string& token)> onToken,
                            std::function<void(const std::string& from)> onMessage) {
  auto& messaging = sdk::Messaging::Get();
  // Calling an empty std::function throws, so both wrappers test the handler at delivery time.
  messaging.AddTokenReceivedHandler([onToken](const std::string& token) {
    if (onToken) onToken(token);
  });
  messaging.AddMessageReceivedHandler([onMessage](const sdk::MessagingMessage& message) {
    if (onMessage) onMessage(message.From);
  });
}

void LogAnalyticsLoadingStart(KXMOD& mod) {
  if (auto* analytics = mod.analytics.Get()) analytics->LoadingStart();
}

// KXMOD sets the first-open flag together with the day-change flag, so a first start makes all
// four calls, the first start on a later day three, and a repeat on the same day only the last
// two. The component may still drop numbers outside its campaign lists.
void LogAnalyticsSessionEvents(KXMOD& mod) {
  auto* analytics = mod.analytics.Get();
  if (!analytics) return;
  if (mod.IsUserFirstOpen) analytics->CampaignFirstOpen();
  if (mod.IsUserActiveDayChange) analytics->CampaignDay();
  analytics->CampaignSession();
  analytics->GeneralUserActive();
}

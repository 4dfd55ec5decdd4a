#include "services/bootstrap/service_links.h"

#include "platform/engine/debug.h"
#include "platform/sdk/analytics/analytics_platform.h"
#include "platform/sdk/analytics/messaging.h"
#include "platform/sdk/remote_config/remote_config_client.h"
#include "services/bootstrap/kx_mod.h"
#include "services/bootstrap/mod_settings.h"

void ConfigureRemoteConfigClient(const std::string& url) {
  if (!url.empty())
    engine::Debug::LogWarning("Remote config URL " + url + " needs the web client; reading the local file instead");
}

void CreateAnalyticsComponents(KXMOD&, const ModSettings&) {}
void CreateAttributionComponents(KXMOD&, const ModSettings&) {}
void SetAnalyticsFirebaseInitialized(KXMOD&, bool) {}

void RunClientDependencyCheck(std::function<void(bool available, const std::string& status)> done) {
  sdk::AnalyticsPlatform::Get().CheckAndFixDependenciesAsync([done](sdk::DependencyStatus status) {
    done(status == sdk::DependencyStatus::Available, sdk::DependencyStatusName(status));
  });
}

void SubscribePushMessaging(std::function<void(const std::string&)> onToken,
                            std::function<void(const std::string&)> onMessage) {
  auto& messaging = sdk::Messaging::Get();
  messaging.AddTokenReceivedHandler([onToken](const std::string& token) { onToken(token); });
  messaging.AddMessageReceivedHandler([onMessage](const sdk::MessagingMessage& m) { onMessage(m.From); });
}

void LogAnalyticsLoadingStart(KXMOD&) {}
void LogAnalyticsSessionEvents(KXMOD&) {}

#include "services/bootstrap/service_links.h"

#include "platform/engine/debug.h"
#include "platform/sdk/remote_config/completion_queue.h"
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
  sdk::CompletionQueue::Get().Post([done] { done(true, "Available"); });
}

void SubscribePushMessaging(std::function<void(const std::string&)>, std::function<void(const std::string&)>) {}

void LogAnalyticsLoadingStart(KXMOD&) {}
void LogAnalyticsSessionEvents(KXMOD&) {}

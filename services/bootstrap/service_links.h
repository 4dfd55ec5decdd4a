// Where the start-up meets the outside clients and the analytics layer: every call KXMOD
// makes into the analytics platform (dependency check, push messaging), the analytics and
// attribution components, and the remote-configuration client's document source.
#pragma once

#include <functional>
#include <string>

class KXMOD;
struct ModSettings;

// The document source: the HTTP endpoint when url is set, else the local file.
void ConfigureRemoteConfigClient(const std::string& url);

// Components on the "KXMOD" object, before and after the remote-configuration store.
void CreateAnalyticsComponents(KXMOD& mod, const ModSettings& settings);
void CreateAttributionComponents(KXMOD& mod, const ModSettings& settings);
void SetAnalyticsFirebaseInitialized(KXMOD& mod, bool initialized);

// The analytics client's dependency check; done runs later on the main thread.
void RunClientDependencyCheck(std::function<void(bool available, const std::string& status)> done);
void SubscribePushMessaging(std::function<void(const std::string& token)> onToken,
                            std::function<void(const std::string& from)> onMessage);

// "loading_start", then the base events of a start: first open, day, session, active user.
void LogAnalyticsLoadingStart(KXMOD& mod);
void LogAnalyticsSessionEvents(KXMOD& mod);

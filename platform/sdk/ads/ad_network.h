// AdNetwork: the simulated network behind the client, one per engine. It answers loads
// per unit identifier as its settings say, keeps every request it received (so tests can
// read the extras a request carried), and runs every answer on the main thread at the
// start of a frame, never inside the call that asked.
#pragma once

#include "platform/engine/main_thread_queue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ads/ad_network_settings.h"
#include "platform/sdk/ads/ad_types.h"

namespace sdk::ads {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Native };
std::string ToString(AdFormat f);

struct RequestRecord {
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  AdRequest request;
  double time = 0;  // real seconds since start
  bool filled = false;
};

class AdNetwork {
 public:
  AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // The running engine's network; its settings are read on first use.
  static AdNetwork& Get();

  const AdNetworkSettings& Settings() const { return _settings; }
  void SetSettings(AdNetworkSettings settings) {
    _settings = std::move(settings);
    _settingsVersion = NextSettingsVersion();
  }
  // Changes whenever the settings do (and differs between networks), so a reader may keep
  // what it looked up in them until it changes.
  uint64_t SettingsVersion() const { return _settingsVersion; }

  // Runs fn once `seconds` of real time have passed, at the start of a later frame.
  void After(double seconds, std::function<void()> fn);

  // One load of the unit: records it, and answers with the response of a fill or the
  // error of a failure after the unit's latency.
  using LoadAnswer = std::function<void(std::optional<ResponseInfo> filled, std::optional<LoadAdError> error)>;
  void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadAnswer answer);

  const std::vector<RequestRecord>& Requests() const { return _requests; }
  std::vector<RequestRecord> RequestsOf(AdFormat format) const;
  void ClearRequests() { _requests.clear(); }

  // Whether a full-screen test ad is on screen (one at a time).
  bool FullScreenShowing() const { return _fullScreenShowing; }
  void SetFullScreenShowing(bool showing) { _fullScreenShowing = showing; }

  // Initialisation and the global request configuration.
  bool initialized = false;
  RequestConfiguration requestConfiguration;
  bool raiseAdEventsOnMainThread = false;
  bool pauseAppOnFullScreen = false;

 private:
  static uint64_t NextSettingsVersion();

  AdNetworkSettings _settings;
  uint64_t _settingsVersion = NextSettingsVersion();
  engine::MainThreadQueue _queue{"Ad network"};
  std::vector<RequestRecord> _requests;
  std::map<std::string, size_t> _attempts;
  long _nextResponse = 0;
  bool _fullScreenShowing = false;
};

// The client's entry point, as the game's adapter calls it.
class MobileAds {
 public:
  // Answers once, at the start of a later frame, with every mediation adapter's status.
  static void Initialize(std::function<void(const InitializationStatus&)> done);
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  static RequestConfiguration GetRequestConfiguration();
  static void RaiseAdEventsOnMainThread(bool flag);
  static void SetAppPauseOnFullScreen(bool flag);
};

}  // namespace sdk::ads

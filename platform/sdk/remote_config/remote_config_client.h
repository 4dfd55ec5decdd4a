// The remote-configuration client of the analytics platform, as the service layer uses it:
// register defaults, tune the fetch, fetch a document, activate it and read typed values.
// Every asynchronous call completes on the main thread at the start of a later frame.
// One client per engine (DefaultInstance); its document source is a local file in the
// data folder unless a source is set (an HTTP endpoint, or a test's own).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/remote_config/config_value.h"
#include "platform/sdk/remote_config/remote_config_source.h"

namespace sdk {

// ---- outcomes and information
enum class TaskStatus { Completed = 0, Canceled = 1, Faulted = 2 };
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

using WallClock = std::chrono::system_clock;

struct ConfigInfo {
  // Pending also before the first fetch has finished, and while one is under way.
  sdk::LastFetchStatus LastFetchStatus = sdk::LastFetchStatus::Pending;
  FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
  WallClock::time_point ThrottledEndTime{};
  WallClock::time_point FetchTime{};  // of the last successful fetch
};

struct ConfigSettings {
  uint64_t FetchTimeoutInMilliseconds = 30000;
  uint64_t MinimumFetchIntervalInMilliseconds = 12 * 3600 * 1000;
};

// "yyyy-mm-dd hh:mm:ss" in local time, for log lines.
std::string FormatLocalTime(WallClock::time_point t);

class RemoteConfigClient {
 public:
  using Default = std::variant<bool, int64_t, double, std::string>;

  RemoteConfigClient();
  ~RemoteConfigClient();
  RemoteConfigClient(const RemoteConfigClient&) = delete;
  RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

  // The longest a server's throttle is honoured (a day); a longer wait, an infinite one
  // or one that is not a number is cut to this, with a warning.
  static constexpr double MaxThrottleSeconds = 24 * 3600;

  // The client of the running engine.
  static RemoteConfigClient& DefaultInstance();

  // ---- set-up
  // Replaces every default; booleans read back as "true"/"false".
  void SetDefaultsAsync(const std::map<std::string, Default>& defaults, std::function<void(TaskStatus)> done = {});
  void SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void(TaskStatus)> done = {});
  const ConfigSettings& Settings() const { return _settings; }
  void SetSource(std::unique_ptr<RemoteConfigSource> source);
  RemoteConfigSource& Source();

  // ---- fetch and activate
  // Fetches unless the last successful fetch is younger than cacheExpiration. A failed
  // fetch completes Faulted; while the server's throttle lasts, fetches fail at once.
  void FetchAsync(std::chrono::milliseconds cacheExpiration, std::function<void(TaskStatus)> done);
  void FetchAsync(std::function<void(TaskStatus)> done);  // with the minimum fetch interval
  // Makes the last fetched document visible to reads; the flag says whether it changed them.
  void ActivateAsync(std::function<void(TaskStatus, bool activated)> done = {});

  // ---- reads
  ConfigValue GetValue(const std::string& key) const;
  std::vector<std::string> GetKeys() const;
  const ConfigInfo& Info() const { return _info; }

 private:
  void FinishFetch(FetchResponse response, std::function<void(TaskStatus)> done);

  std::map<std::string, std::string> _defaults;
  std::map<std::string, std::string> _fetched;
  std::map<std::string, std::string> _active;
  bool _hasFetched = false;       // a document waits for activation
  bool _everFetched = false;
  ConfigSettings _settings;
  ConfigInfo _info;
  int _fetchesInFlight = 0;
  std::unique_ptr<RemoteConfigSource> _source;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace sdk

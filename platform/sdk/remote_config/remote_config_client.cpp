/*
 * Moves configuration text through three maps: a finished fetch fills _fetched, activation copies
 * it to _active, and reads look in _active first and then in _defaults. A FetchAsync call is
 * answered by an earlier throttle, the cached document or the source, and each way leads to
 * FinishFetch on a later frame, which records the outcome. Set-up and activation change the state
 * at once and defer only their callbacks. Queued work is tied to the _alive token, so it does
 * nothing once the client is destroyed.
 */
#include "platform/sdk/remote_config/remote_config_client.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/main_thread_queue.h"

namespace sdk {

namespace {
// Client completions arrive at the start of a later frame; one queue per engine.
struct CompletionQueue {
  engine::MainThreadQueue queue{"Remote config"};
};

// The text must read back through ConfigValue: true becomes "true" rather than 1, and 0.1 becomes
// "0.1".
std::string DefaultText(const RemoteConfigClient::Default& v) {
  struct Visitor {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return fmt::format("{}", d); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, v);
}

// Completions must not run once the client is gone with its engine.
template <class Fn>
void PostGuarded(const std::shared_ptr<bool>& alive, Fn fn) {
  // Only a weak reference is queued, so waiting work does not keep the token alive past the
  // client.
  engine::Engine::Get().Subsystem<CompletionQueue>().queue.Post([weak = std::weak_ptr<bool>(alive), fn = std::move(fn)]() mutable {
    if (!weak.expired()) fn();
  });
}
}  // namespace

std::string FormatLocalTime(WallClock::time_point t) {
  std::time_t tt = WallClock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                     tm.tm_min, tm.tm_sec);
}

RemoteConfigClient::RemoteConfigClient() = default;
RemoteConfigClient::~RemoteConfigClient() = default;

RemoteConfigClient& RemoteConfigClient::DefaultInstance() {
  return engine::Engine::Get().Subsystem<RemoteConfigClient>();
}

void RemoteConfigClient::SetDefaultsAsync(const std::map<std::string, Default>& defaults,
                                          std::function<void(TaskStatus)> done) {
  // Keys missing from the new set lose their default.
  _defaults.clear();
  for (auto& [key, value] : defaults) _defaults[key] = DefaultText(value);
  if (done) PostGuarded(_alive, [done] { done(TaskStatus::Completed); });
}

void RemoteConfigClient::SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void(TaskStatus)> done) {
  _settings = settings;
  if (done) PostGuarded(_alive, [done] { done(TaskStatus::Completed); });
}

void RemoteConfigClient::SetSource(std::unique_ptr<RemoteConfigSource> source) { _source = std::move(source); }

// The default source is made on first use and keeps the data folder path of that moment; after a
// null source is set, the next call makes a new one.
RemoteConfigSource& RemoteConfigClient::Source() {
  if (!_source)
    _source = std::make_unique<LocalFileSource>(std::filesystem::path(engine::Application::persistentDataPath()) /
                                                "remote_config.json");
  return *_source;
}

void RemoteConfigClient::FetchAsync(std::function<void(TaskStatus)> done) {
  FetchAsync(std::chrono::milliseconds(_settings.MinimumFetchIntervalInMilliseconds), std::move(done));
}

void RemoteConfigClient::FetchAsync(std::chrono::milliseconds cacheExpiration, std::function<void(TaskStatus)> done) {
  auto now = WallClock::now();
  // Counted on every path and taken back in FinishFetch, so each call must reach FinishFetch once
  // for the pending status to end.
  ++_fetchesInFlight;
  _info.LastFetchStatus = LastFetchStatus::Pending;
  if (now < _info.ThrottledEndTime) {
    FetchResponse r;
    r.kind = FetchResponse::Kind::Throttled;
    r.throttleSeconds = 0;  // the server's earlier throttle still holds
    PostGuarded(_alive, [this, r, done]() mutable { FinishFetch(std::move(r), std::move(done)); });
    return;
  }
  // Zero or less never uses the cache. With 60000 ms, a fetch 20 s after the last success is
  // answered from memory.
  if (_everFetched && cacheExpiration.count() > 0 && now - _info.FetchTime < cacheExpiration) {
    FetchResponse r;
    r.kind = FetchResponse::Kind::Success;
    // A document still waiting for activation is the later one, so it is preferred.
    r.values = _hasFetched ? _fetched : _active;  // the cached document
    PostGuarded(_alive, [this, r, done]() mutable { FinishFetch(std::move(r), std::move(done)); });
    return;
  }
  auto timeout = std::chrono::milliseconds(_settings.FetchTimeoutInMilliseconds);
  // The source may answer at once; the caller still hears about it on a later frame.
  Source().Fetch(timeout, [this, alive = std::weak_ptr<bool>(_alive), done](FetchResponse r) mutable {
    // The source may answer after the client is gone, so the token is tested before any member is
    // touched.
    if (alive.expired()) return;
    PostGuarded(_alive, [this, r = std::move(r), done]() mutable { FinishFetch(std::move(r), std::move(done)); });
  });
}

void RemoteConfigClient::FinishFetch(FetchResponse response, std::function<void(TaskStatus)> done) {
  --_fetchesInFlight;
  TaskStatus status = TaskStatus::Completed;
  auto now = WallClock::now();
  switch (response.kind) {
    case FetchResponse::Kind::Success:
      _fetched = std::move(response.values);
      _hasFetched = true;
      _everFetched = true;
      _info.LastFetchStatus = LastFetchStatus::Success;
      _info.LastFetchFailureReason = FetchFailureReason::Invalid;
      _info.FetchTime = now;
      break;
    case FetchResponse::Kind::Throttled: {
      // The server's wait, cut to the longest we honour (an infinite or huge value would
      // not fit the clock).
      double seconds = response.throttleSeconds;
      // NaN fails every ordered comparison, so it needs its own test. A wait of 1e9 s becomes
      // 86400 s.
      if (std::isnan(seconds) || seconds > MaxThrottleSeconds) {
        engine::Debug::LogWarning(fmt::format(
            "Remote config server asks to wait {} s: waiting {} s, the longest allowed", seconds, MaxThrottleSeconds));
        seconds = MaxThrottleSeconds;
      }
      // The zero passed for a throttle already running leaves its end time alone, so repeated
      // calls do not prolong it.
      if (seconds > 0)
        _info.ThrottledEndTime =
            now + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
      _info.LastFetchStatus = LastFetchStatus::Failure;
      _info.LastFetchFailureReason = FetchFailureReason::Throttled;
      status = TaskStatus::Faulted;
      break;
    }
    case FetchResponse::Kind::Error:
      engine::Debug::LogWarning("Remote config fetch failed: " + response.error);
      _info.LastFetchStatus = LastFetchStatus::Failure;
      _info.LastFetchFailureReason = FetchFailureReason::Error;
      status = TaskStatus::Faulted;
      break;
  }
  // With two fetches out, the first to finish leaves the count at 1 and the status goes back to
  // Pending, while its failure reason stays recorded.
  if (_fetchesInFlight > 0) _info.LastFetchStatus = LastFetchStatus::Pending;
  if (done) done(status);
}

void RemoteConfigClient::ActivateAsync(std::function<void(TaskStatus, bool)> done) {
  bool changed = false;
  // The document is replaced as a whole, so a key it lacks falls back to its default. A second
  // call with nothing new fetched reports false.
  if (_hasFetched) {
    changed = _active != _fetched;
    _active = _fetched;
    _hasFetched = false;
  }
  if (done) PostGuarded(_alive, [done, changed] { done(TaskStatus::Completed, changed); });
}

ConfigValue RemoteConfigClient::GetValue(const std::string& key) const {
  if (auto it = _active.find(key); it != _active.end()) return ConfigValue(it->second, ValueSource::RemoteValue);
  if (auto it = _defaults.find(key); it != _defaults.end()) return ConfigValue(it->second, ValueSource::DefaultValue);
  return ConfigValue();
}

// The map merges both sources, so a shared key appears once and the list is sorted.
std::vector<std::string> RemoteConfigClient::GetKeys() const {
  std::map<std::string, bool> keys;
  for (auto& [k, v] : _defaults) keys[k] = true;
  for (auto& [k, v] : _active) keys[k] = true;
  std::vector<std::string> out;
  for (auto& [k, v] : keys) out.push_back(k);
  return out;
}

}  // namespace sdk

// AnalyticsPlatform: our client of the outside analytics service. It checks its
// dependencies asynchronously (the result arrives on a later frame), then accepts events
// with typed parameters and user properties, which it appends to analytics.sqlite
// (tables "events" and "user_properties"). One per engine.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/analytics/analytics_parameter.h"
#include "platform/engine/main_thread_queue.h"

namespace sdk {

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// How the simulated service behaves; tests and the headless program set it.
struct AnalyticsOptions {
  DependencyStatus DependencyResult = DependencyStatus::Available;
  int DependencyCheckFrames = 1;  // frames until the check completes (at least 1)
};

class AnalyticsPlatform {
 public:
  static AnalyticsPlatform& Get();

  AnalyticsPlatform();

  void Configure(const AnalyticsOptions& options) { _options = options; }
  const AnalyticsOptions& Options() const { return _options; }

  // Completes on a later frame with the status; "Available" makes the client ready.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  bool IsReady() const { return _ready; }

  // Events. Before the client is ready, or with an empty name, the event is dropped with
  // a warning. A parameter named twice keeps its last value.
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const Parameter& parameter);
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

  // User properties are device state the client keeps whether or not it is ready yet.
  void SetUserProperty(const std::string& name, const std::string& value);

 private:
  void Record(const std::string& name, const std::vector<Parameter>& parameters);

  AnalyticsOptions _options;
  bool _ready = false;
  engine::MainThreadQueue _queue{"Analytics"};
};

}  // namespace sdk

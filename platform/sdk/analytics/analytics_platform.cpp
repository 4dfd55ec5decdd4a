/*
 * Turns analytics calls into rows of two SQLite tables, written through EventStore. The
 * constructor asks for both tables, so they are set up before the first write. A dependency check
 * that ends in Available sets _ready, and until then Record, where the LogEvent overloads meet,
 * drops what it gets. User properties skip that test. A caller that must not lose events therefore
 * runs the check first and logs from its callback or later.
 */
#include "platform/sdk/analytics/analytics_platform.h"

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/sdk/event_store/event_store.h"

namespace sdk {

namespace {
const char* kEventsTable =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, time REAL NOT NULL, "
    "name TEXT NOT NULL, params_json TEXT NOT NULL)";
// The name is not unique here: setting a property again adds a row, and the row with the highest
// id holds the latest value.
const char* kUserPropertiesTable =
    "CREATE TABLE IF NOT EXISTS user_properties (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
    "value TEXT NOT NULL, time REAL NOT NULL)";

// Parameters as a JSON object in their order; whole numbers stay integers and reals stay
// reals, so json_type() in SQLite tells them apart.
std::string ParamsJson(const std::vector<Parameter>& parameters) {
  // Starting from an object makes an empty parameter list come out as {} and not as null.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  // Assigning to an existing key replaces its value in place, so a=1, b=2, a=3 gives
  // {"a":3,"b":2}.
  for (auto& p : parameters) std::visit([&](const auto& v) { j[p.Name] = v; }, p.Value);
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
  // default handler would throw out of the logging call.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an int.
  return "UnavailableOther";
}

AnalyticsPlatform& AnalyticsPlatform::Get() { return engine::Engine::Get().Subsystem<AnalyticsPlatform>(); }

AnalyticsPlatform::AnalyticsPlatform() {
  auto& store = EventStore::Get();
  store.EnsureTable(kEventsTable);
  store.EnsureTable(kUserPropertiesTable);
}

void AnalyticsPlatform::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // The result is taken now and not when the check completes, so a Configure call in between
  // affects only later checks.
  DependencyStatus status = _options.DependencyResult;
  _queue.Post([this, status, done = std::move(done)] {
    // Set before the callback runs, so done can already log events. Any other status leaves the
    // flag as it was.
    if (status == DependencyStatus::Available) _ready = true;
    if (done) done(status);
  }, _options.DependencyCheckFrames);
}

void AnalyticsPlatform::LogEvent(const std::string& name) { Record(name, {}); }

void AnalyticsPlatform::LogEvent(const std::string& name, const Parameter& parameter) { Record(name, {parameter}); }

void AnalyticsPlatform::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  Record(name, parameters);
}

void AnalyticsPlatform::Record(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!_ready) {
    engine::Debug::LogWarning("AnalyticsPlatform: not ready, event '" + name + "' dropped");
    return;
  }
  if (name.empty()) {
    engine::Debug::LogWarning("AnalyticsPlatform: event without a name dropped");
    return;
  }
  EventStore::Get().Write("INSERT INTO events(time, name, params_json) VALUES(?1, ?2, ?3)",
                          {EventStore::Now(), name, ParamsJson(parameters)});
}

void AnalyticsPlatform::SetUserProperty(const std::string& name, const std::string& value) {
  if (name.empty()) {
    engine::Debug::LogWarning("AnalyticsPlatform: user property without a name dropped");
    return;
  }
  EventStore::Get().Write("INSERT INTO user_properties(name, value, time) VALUES(?1, ?2, ?3)",
                          {name, value, EventStore::Now()});
}

}  // namespace sdk

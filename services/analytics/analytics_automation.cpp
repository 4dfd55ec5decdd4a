/*
 * Answers two automation requests from the event store: a JSON reply with the latest events, user
 * properties, attribution events and ad revenue, and a small state field with readiness and an
 * event count. The limited queries run newest first and are then turned round, so their lists read
 * oldest first. Stored values pass through converters that clean or parse text before it enters
 * the reply. A version number kept between calls accompanies the state field. Neither request is
 * known to the engine until the register function at the end has run.
 */
#include "services/analytics/analytics_automation.h"

#include <algorithm>

#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_text.h"
#include "platform/engine/number_text.h"
#include "platform/sdk/analytics/analytics_platform.h"
#include "platform/sdk/attribution/attribution.h"
#include "platform/sdk/event_store/event_store.h"
#include "services/analytics/kx_adjust.h"

namespace {

using Json = engine::Automation::Json;
using Row = std::vector<sdk::SqlValue>;

// Anything that is neither integer, real nor text becomes JSON null.
Json ToJson(const sdk::SqlValue& v) {
  if (auto* n = std::get_if<int64_t>(&v)) return *n;
  if (auto* d = std::get_if<double>(&v)) return *d;
  // A row written before texts were cleaned on the way in may hold any bytes.
  if (auto* s = std::get_if<std::string>(&v)) return engine::CleanUtf8(*s);
  return nullptr;
}

// A stored JSON column as JSON; a text that does not parse comes back as text.
Json Parsed(const sdk::SqlValue& v) {
  // Only text is parsed; a value of another type gives null instead of being converted.
  auto* s = std::get_if<std::string>(&v);
  if (!s) return nullptr;
  Json j = engine::ParseJson<Json>(*s);
  return j.is_discarded() ? Json(engine::CleanUtf8(*s)) : j;
}

// The last `last` rows of a query ordered newest first, returned oldest first.
std::vector<Row> Last(const std::string& sql, std::vector<sdk::SqlValue> values, int64_t last) {
  // The limit is bound after the caller's values, so it must be the last placeholder in the SQL:
  // ?1 when there are no other values, ?2 after a name.
  values.emplace_back(last);
  auto rows = sdk::EventStore::Get().Read(sql, values);
  std::reverse(rows.begin(), rows.end());
  return rows;
}

// Reverse lookup by scanning the name-ordered map; if two events share a token, the name that
// sorts first is returned. An empty result means that no event has the token.
std::string EventOfToken(const std::string& token) {
  for (auto& [name, t] : KXAdjust::EventDictionary())
    if (t == token) return name;
  return "";
}

Json AnalyticsEvents(const Json& command) {
  int64_t last = 20;
  if (command.contains("last")) {
    if (!command["last"].is_number_integer()) throw engine::AutomationError("last must be a whole number");
    auto n = engine::JsonIntegerAs<int64_t>(command["last"]);
    // A request for 0 or -5 gives 1 row, and 5000 gives 1000.
    last = n ? std::clamp<int64_t>(*n, 1, 1000) : 1000;  // past 64 bits: as many as are kept
  }
  std::string name;
  if (command.contains("name")) {
    if (!command["name"].is_string()) throw engine::AutomationError("name must be a text");
    name = command["name"].get<std::string>();
  }
  // Make sure the clients' tables exist even before the first event.
  sdk::AnalyticsPlatform::Get();
  sdk::Attribution::Get();

  Json out;
  Json events = Json::array();
  // The name filter touches only this list; the other parts of the reply ignore it.
  auto rows = name.empty()
                  ? Last("SELECT id, name, params_json FROM events ORDER BY id DESC LIMIT ?1", {}, last)
                  : Last("SELECT id, name, params_json FROM events WHERE name = ?1 ORDER BY id DESC LIMIT ?2", {name},
                         last);
  for (auto& r : rows) events.push_back({{"id", ToJson(r[0])}, {"name", ToJson(r[1])}, {"params", Parsed(r[2])}});
  out["events"] = events;

  Json properties = Json::object();
  // Properties are returned whole, without the limit. Reading by id lets a later row overwrite an
  // earlier one with the same name.
  for (auto& r : sdk::EventStore::Get().Read("SELECT name, value FROM user_properties ORDER BY id")) {
    Json name = ToJson(r[0]);
    // An object key must be a string, so a name of another type is written as its JSON text.
    properties[name.is_string() ? name.get<std::string>() : name.dump()] = ToJson(r[1]);
  }
  out["user_properties"] = properties;

  Json attribution = Json::array();
  for (auto& r : Last("SELECT id, token, partner_params_json FROM attribution_events ORDER BY id DESC LIMIT ?1", {},
                      last)) {
    Json token = ToJson(r[1]);
    // The name comes from the token table as it is now, so a row whose token has since left the
    // settings shows a null event.
    std::string event = token.is_string() ? EventOfToken(token.get<std::string>()) : "";
    attribution.push_back({{"id", ToJson(r[0])},
                           {"event", event.empty() ? Json(nullptr) : Json(event)},
                           {"token", ToJson(r[1])},
                           {"params", Parsed(r[2])}});
  }
  out["attribution"] = attribution;

  Json revenue = Json::array();
  for (auto& r : Last("SELECT id, source, revenue, currency, network, ad_unit, partner_params_json FROM "
                      "attribution_ad_revenue ORDER BY id DESC LIMIT ?1",
                      {}, last))
    revenue.push_back({{"id", ToJson(r[0])},
                       {"source", ToJson(r[1])},
                       {"revenue", ToJson(r[2])},
                       {"currency", ToJson(r[3])},
                       {"network", ToJson(r[4])},
                       {"ad_unit", ToJson(r[5])},
                       {"params", Parsed(r[6])}});
  out["ad_revenue"] = revenue;
  return out;
}

Json AnalyticsState() {
  auto& client = sdk::AnalyticsPlatform::Get();
  auto rows = sdk::EventStore::Get().Read("SELECT count(*) FROM events");
  return {{"ready", client.IsReady()}, {"events", rows.empty() ? Json(0) : ToJson(rows[0][0])}};
}

// Moves on when the client's readiness, the store's file or its rows may have changed.
uint64_t AnalyticsVersion() {
  struct Seen {
    bool ready = false;
    std::string file;
    uint64_t changes = 0;
    uint64_t version = 0;
  };
  static Seen seen;
  const bool ready = sdk::AnalyticsPlatform::Get().IsReady();
  const uint64_t changes = sdk::EventStore::ChangeCount();
  std::string file = sdk::EventStore::FilePath();
  // Version 0 marks the first call, so callers see 1 or more. The path is compared too, because
  // another file could come with an equal change count.
  if (seen.version == 0 || ready != seen.ready || changes != seen.changes || file != seen.file) {
    seen.ready = ready;
    seen.changes = changes;
    seen.file = std::move(file);
    ++seen.version;
  }
  return seen.version;
}

}  // namespace

void RegisterAnalyticsAutomation() {
  engine::Automation::RegisterCommand("analytics_events", AnalyticsEvents);
  engine::Automation::RegisterStateField("analytics", AnalyticsState, AnalyticsVersion);
}

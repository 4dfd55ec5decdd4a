/*
 * Checks events and ad revenue records and appends each accepted one as a single row through
 * EventStore. The constructor asks for both tables before anything is tracked. A record that fails
 * its check is refused with a warning and false; otherwise the caller gets the result of the write
 * itself. Nothing is kept in memory between calls.
 */
#include "platform/sdk/attribution/attribution.h"

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/sdk/event_store/event_store.h"

namespace sdk {

namespace {
const char* kEventsTable =
    "CREATE TABLE IF NOT EXISTS attribution_events (id INTEGER PRIMARY KEY AUTOINCREMENT, time REAL NOT NULL, "
    "token TEXT NOT NULL, partner_params_json TEXT NOT NULL)";
// The columns from revenue to placement may be null, because a caller need not fill them.
const char* kAdRevenueTable =
    "CREATE TABLE IF NOT EXISTS attribution_ad_revenue (id INTEGER PRIMARY KEY AUTOINCREMENT, time REAL NOT NULL, "
    "source TEXT NOT NULL, revenue REAL, currency TEXT, network TEXT, ad_unit TEXT, placement TEXT, "
    "partner_params_json TEXT NOT NULL)";

// Partner parameters as a JSON object in their order.
std::string Json(const PartnerParameters& parameters) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  // A repeated name keeps its first position and takes the last value.
  for (auto& [name, value] : parameters) j[name] = value;
  // Invalid UTF-8 in a partner's text is replaced; the default handler would throw and the record
  // would be lost.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// In the table, a field set to empty text therefore looks the same as one never set.
SqlValue TextOrNull(const std::string& s) { return s.empty() ? SqlValue(nullptr) : SqlValue(s); }
}  // namespace

Attribution& Attribution::Get() { return engine::Engine::Get().Subsystem<Attribution>(); }

Attribution::Attribution() {
  auto& store = EventStore::Get();
  store.EnsureTable(kEventsTable);
  store.EnsureTable(kAdRevenueTable);
}

bool Attribution::IsValidToken(const std::string& token) {
  if (token.size() != 6) return false;
  // Plain ASCII ranges keep the answer independent of the locale: "abc123" passes, "ABC123" does
  // not, and "abc12" has already failed on its length.
  for (char c : token)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool Attribution::TrackEvent(const AttributionEvent& event) {
  if (!IsValidToken(event.Token())) {
    engine::Debug::LogWarning("Attribution: malformed event token '" + event.Token() + "', event not tracked");
    return false;
  }
  return EventStore::Get().Write(
      "INSERT INTO attribution_events(time, token, partner_params_json) VALUES(?1, ?2, ?3)",
      {EventStore::Now(), event.Token(), Json(event.PartnerParameterList())});
}

bool Attribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
  if (revenue.Source().empty()) {
    engine::Debug::LogWarning("Attribution: ad revenue without a source, not tracked");
    return false;
  }
  // The values must follow the column order of the statement. A revenue set to 0 is stored as 0,
  // one never set as null.
  return EventStore::Get().Write(
      "INSERT INTO attribution_ad_revenue(time, source, revenue, currency, network, ad_unit, placement, "
      "partner_params_json) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
      {EventStore::Now(), revenue.Source(), revenue.HasRevenue() ? SqlValue(revenue.Revenue()) : SqlValue(nullptr),
       TextOrNull(revenue.Currency()), TextOrNull(revenue.Network()), TextOrNull(revenue.Unit()),
       TextOrNull(revenue.Placement()), Json(revenue.PartnerParameterList())});
}

}  // namespace sdk

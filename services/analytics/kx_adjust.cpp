/*
 * Sends events and ad revenue to the attribution client, translating event names into tokens. The
 * token table is read from the settings asset on first use, filtered against a fixed list of names
 * and shared by all instances. Both public event calls end in one private method that checks the
 * switches, finds the token and turns the values into text. Revenue takes a separate path with its
 * own switch and needs no token.
 */
#include "services/analytics/kx_adjust.h"

#include <algorithm>
#include <optional>

#include "platform/engine/debug.h"
#include "platform/engine/resources.h"
#include "platform/sdk/attribution/attribution.h"

namespace {

// An empty optional means not loaded yet, while an empty map inside it means the load found
// nothing usable. The difference keeps a missing asset from being read again on each event.
std::optional<std::map<std::string, std::string>>& Dictionary() {
  static std::optional<std::map<std::string, std::string>> dictionary;
  return dictionary;
}

// Reads {"EventTokens": {"<event name>": "<token>", ...}}. Names outside the fixed list
// and malformed tokens are skipped with a warning, so a bad entry costs only itself.
std::map<std::string, std::string> LoadDictionary() {
  std::map<std::string, std::string> out;
  auto json = engine::Resources::LoadJson(KXAdjust::SettingsPath);
  if (!json || !json->is_object() || !json->contains("EventTokens") || !(*json)["EventTokens"].is_object()) {
    engine::Debug::LogError(std::string("KXAdjust: settings asset ") + KXAdjust::SettingsPath +
                            " missing or without EventTokens; no attribution event will be sent");
    return out;
  }
  const auto& names = KXAdjust::EventNames();
  for (auto& [name, token] : (*json)["EventTokens"].items()) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      engine::Debug::LogWarning("KXAdjust: unknown event " + name + " in " + KXAdjust::SettingsPath + ", skipped");
      continue;
    }
    // The type is tested first because get<std::string>() throws on a value that is not a string.
    if (!token.is_string() || !sdk::Attribution::IsValidToken(token.get<std::string>())) {
      engine::Debug::LogWarning("KXAdjust: malformed token for event " + name + " in " + KXAdjust::SettingsPath +
                                ", skipped");
      continue;
    }
    out[name] = token.get<std::string>();
  }
  // The table holds only names from the list, so the difference cannot go below zero: 57 tokens
  // for 59 names reports 2.
  if (out.size() < names.size())
    engine::Debug::LogWarning(std::string("KXAdjust: ") + std::to_string(names.size() - out.size()) +
                              " event(s) have no token in " + KXAdjust::SettingsPath);
  return out;
}

}  // namespace

const std::vector<std::string>& KXAdjust::EventNames() {
  // Names are compared exactly, case included. A new event needs an entry both here and in the
  // settings asset; with only one of them it has no token and is not sent.
  static const std::vector<std::string> names = {
      "ad_banner_clicked",   "ad_banner_closed",    "ad_banner_create",      "ad_banner_load",
      "ad_banner_loaded",    "ad_banner_load_failed", "ad_banner_opened",    "ad_banner_paid",
      "ad_inter_call_load",  "ad_inter_call_show",  "ad_inter_clicked",      "ad_inter_closed",
      "ad_inter_loaded",     "ad_inter_load_failed", "ad_inter_open",        "ad_inter_paid",
      "ad_inter_request",    "ad_inter_show_failed", "ad_mrec_clicked",      "ad_mrec_closed",
      "ad_mrec_create",      "ad_mrec_load",        "ad_mrec_loaded",        "ad_mrec_load_failed",
      "ad_mrec_opened",      "ad_mrec_paid",        "ad_native_call_load",   "ad_native_call_show",
      "ad_native_clicked",   "ad_native_loaded",    "ad_native_load_failed", "ad_native_open",
      "ad_native_request",   "ad_open_call_load",   "ad_open_call_show",     "ad_open_clicked",
      "ad_open_closed",      "ad_open_loaded",      "ad_open_load_failed",   "ad_open_open",
      "ad_open_paid",        "ad_open_request",     "ad_open_show_failed",   "ad_reward_call_load",
      "ad_reward_call_show", "ad_reward_clicked",   "ad_reward_closed",      "ad_reward_loaded",
      "ad_reward_load_failed", "ad_reward_open",    "ad_reward_paid",        "ad_reward_receive",
      "ad_reward_request",   "ad_reward_show_failed", "funnel_user",         "general_user_active",
      "level_end",           "level_start",         "user_age",
  };
  return names;
}

// The returned reference is to the shared table. A reload replaces its contents, so iterators and
// references to entries must not be kept across one.
const std::map<std::string, std::string>& KXAdjust::EventDictionary() {
  auto& d = Dictionary();
  if (!d) d = LoadDictionary();
  return *d;
}

// The new table replaces the old one whole, even when the asset is missing and the result is
// empty.
void KXAdjust::ReloadEventDictionary() { Dictionary() = LoadDictionary(); }

void KXAdjust::LogEvent(const std::string& eventName, const std::string& paramName,
                        const AttributionValue& paramValue) {
  AttributionParameters parameters;
  // A name given without a value is still sent, with empty text as its value.
  if (!paramName.empty()) parameters.emplace_back(paramName, paramValue);
  Send(eventName, parameters);
}

void KXAdjust::LogEvent(const std::string& eventName, const AttributionParameters& parameters) {
  Send(eventName, parameters);
}

void KXAdjust::Send(const std::string& eventName, const AttributionParameters& parameters) {
  // Both switches start as false, so events are dropped without a message until both are set.
  if (!EnableAdjust || !EnableAdjustEvent) return;
  const auto& dictionary = EventDictionary();
  auto it = dictionary.find(eventName);
  // Callers do not check for a token beforehand, so a name without one ends here with a warning
  // and is not an error.
  if (it == dictionary.end()) {
    engine::Debug::LogWarning("Event " + eventName + " not exist in Adjust events. Skip! ");
    return;
  }
  sdk::AttributionEvent event(it->second);
  for (auto& [name, value] : parameters) event.AddPartnerParameter(name, AttributionValueText(value));
  if (sdk::Attribution::Get().TrackEvent(event)) engine::Debug::Log("Send " + eventName + " Adjust Success! ");
}

std::string KXAdjust::RevenueSource(const std::string& network) {
  // The match is exact: "AppLovin" gives "applovin_max_sdk", but "Applovin" would fall through to
  // "admob_sdk".
  if (network == "AppLovin") return "applovin_max_sdk";
  if (network == "IronSource") return "ironsource_sdk";
  return "admob_sdk";  // "Admob" and every network without a source of its own
}

void KXAdjust::LogRevenue(const std::string& network, const std::string& adType, double value,
                          const std::string& currencyCode, const std::string& mediation, const std::string& adUnit) {
  // Paid events have their own switch, so revenue can be reported while ordinary events are off,
  // and the other way round.
  if (!EnableAdjust || !EnableAdjustPaidEvent) return;
  sdk::AttributionAdRevenue revenue(RevenueSource(network));
  revenue.SetRevenue(value, currencyCode);
  // The network argument only selects the source above; the network reported with the revenue is
  // the mediation text.
  revenue.SetAdRevenueNetwork(mediation);
  revenue.SetAdRevenueUnit(adUnit);
  revenue.AddPartnerParameter("ad_format", adType);
  sdk::Attribution::Get().TrackAdRevenue(revenue);
}

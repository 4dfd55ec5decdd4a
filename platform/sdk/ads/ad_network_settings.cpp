/*
 * Builds settings from JSON by starting with the built-in defaults and overwriting the members
 * found. An exception while reading makes FromJson drop the half-read settings and hand back the
 * message, which Load logs before falling back to the defaults. The network then looks up a unit's
 * behaviour by identifier for each load.
 */
#include "platform/sdk/ads/ad_network_settings.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_member.h"
#include "platform/engine/resources.h"

namespace sdk::ads {

namespace {

using nlohmann::json;

template <class T>
bool Read(const json& j, const char* key, T& out) {
  return engine::ReadMember(j, key, out, "Simulated ad network settings");
}

// The base supplies whatever the entry leaves out.
UnitBehaviour ReadUnit(const json& j, const UnitBehaviour& base) {
  UnitBehaviour u = base;
  if (j.is_object() && j.contains("fill")) {
    std::vector<bool> list;
    bool one = true;
    // The member may be a list or a single boolean: false becomes {false}. An empty list becomes
    // {true}, since a load needs at least one answer to index.
    if (j.at("fill").is_array()) {
      if (Read(j, "fill", list)) u.fill = list.empty() ? std::vector<bool>{true} : list;
    } else if (Read(j, "fill", one)) {
      u.fill = {one};
    }
  }
  Read(j, "latency", u.latency);
  if (j.is_object() && j.contains("error")) {
    const json& e = j.at("error");
    Read(e, "domain", u.errorDomain);
    Read(e, "code", u.errorCode);
    Read(e, "message", u.errorMessage);
  }
  Read(j, "showFails", u.showFails);
  Read(j, "showErrorMessage", u.showErrorMessage);
  Read(j, "revenueMicros", u.revenueMicros);
  Read(j, "currency", u.currency);
  if (std::string precision; Read(j, "precision", precision)) {
    auto p = ParsePrecision(precision);
    if (!p) throw std::invalid_argument("unknown precision " + precision);
    u.precision = *p;
  }
  Read(j, "adSourceName", u.adSourceName);
  Read(j, "expireSeconds", u.expireSeconds);
  return u;
}

}  // namespace

// The reference points into this object, so it must not be kept once the settings are replaced.
const UnitBehaviour& AdNetworkSettings::For(const std::string& unitId) const {
  auto it = units.find(unitId);
  return it == units.end() ? defaults : it->second;
}

double AdNetworkSettings::AutoCloseSeconds() const {
  bool headless = engine::Engine::Exists() && engine::Engine::Get().virtualClock() != nullptr;
  // Zero counts as set and only a negative value falls through: on the virtual clock, -1 with a
  // normal time of 5 gives 5, while 0 gives 0.
  return headless && autoCloseSecondsHeadless >= 0 ? autoCloseSecondsHeadless : autoCloseSeconds;
}

std::optional<AdNetworkSettings> AdNetworkSettings::FromJson(const json& j, std::string* error) {
  try {
    if (!j.is_object()) throw std::invalid_argument("the settings are not a JSON object");
    AdNetworkSettings s;
    Read(j, "initLatency", s.initLatency);
    if (j.contains("adapters")) {
      // Adapters named in the document replace the built-in one instead of joining it.
      s.adapters.clear();
      for (auto& [name, a] : j.at("adapters").items()) {
        AdapterStatus st;
        std::string state = "Ready";
        Read(a, "state", state);
        // Only the exact text "NotReady" gives that state; any other reads as Ready.
        st.InitializationState = state == "NotReady" ? AdapterState::NotReady : AdapterState::Ready;
        Read(a, "description", st.Description);
        Read(a, "latency", st.Latency);
        s.adapters[name] = st;
      }
    }
    // Defaults must be read before the units, which copy them: with a default latency of 2, a unit
    // naming only its fill gets 2, not the built-in 0.5.
    if (j.contains("defaults")) s.defaults = ReadUnit(j.at("defaults"), s.defaults);
    if (j.contains("units"))
      for (auto& [id, u] : j.at("units").items()) s.units[id] = ReadUnit(u, s.defaults);
    Read(j, "autoCloseSeconds", s.autoCloseSeconds);
    Read(j, "autoCloseSecondsHeadless", s.autoCloseSecondsHeadless);
    Read(j, "rewardSeconds", s.rewardSeconds);
    Read(j, "rewardType", s.rewardType);
    Read(j, "rewardAmount", s.rewardAmount);
    Read(j, "impressionDelay", s.impressionDelay);
    return s;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

AdNetworkSettings AdNetworkSettings::Load() {
  std::string source;
  std::optional<json> doc = engine::Resources::LoadOverridableJson("ad_network.json", "AdNetworkSettings", "Simulated ad network", &source);
  if (!doc) return {};
  std::string error;
  auto s = FromJson(*doc, &error);
  if (!s) {
    engine::Debug::LogError("Simulated ad network: " + source + " does not read (" + error + "), using the defaults");
    return {};
  }
  return *s;
}

}  // namespace sdk::ads

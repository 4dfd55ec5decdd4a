// KXAdjust: the attribution adapter. It maps event names to the attribution service's
// event tokens (tokens come from the settings asset "AdjustSettingsData"), sends the
// events it has a token for with their parameters, and reports ad revenue. Created by
// the bootstrap on its own object; reached as KXMOD.Adjust.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "services/analytics/attribution_value.h"

class KXAdjust : public engine::Behaviour {
 public:
  static constexpr const char* SettingsPath = "AdjustSettingsData";

  bool EnableAdjust = false;
  bool EnableAdjustEvent = false;
  bool EnableAdjustPaidEvent = false;

  // Event name -> token, read from the settings asset on first use. Only the fixed event
  // names below with a well-formed token are in it.
  static const std::map<std::string, std::string>& EventDictionary();
  // The 59 event names the attribution account knows, in table order.
  static const std::vector<std::string>& EventNames();
  // Reads the settings asset again (after the assets folder changed).
  static void ReloadEventDictionary();

  // One optional parameter; an empty paramName sends none.
  void LogEvent(const std::string& eventName, const std::string& paramName = "",
                const AttributionValue& paramValue = {});
  // One partner parameter per entry, in order.
  void LogEvent(const std::string& eventName, const AttributionParameters& parameters);

  // Revenue of one paid ad impression: value in currencyCode, the mediation source as
  // the revenue network, the ad unit, and the format as partner parameter "ad_format".
  void LogRevenue(const std::string& network, const std::string& adType, double value,
                  const std::string& currencyCode, const std::string& mediation, const std::string& adUnit);
  // The same from the ad manager's paid-event record (its Value, CurrencyCode, Mediation
  // and AdUnit fields), without this layer depending on the ad headers.
  template <class PaidData>
  void LogRevenue(const std::string& network, const std::string& adType, const PaidData& data) {
    LogRevenue(network, adType, static_cast<double>(data.Value), data.CurrencyCode, data.Mediation, data.AdUnit);
  }

  // "admob_sdk", "applovin_max_sdk" or "ironsource_sdk" by network name.
  static std::string RevenueSource(const std::string& network);

 private:
  void Send(const std::string& eventName, const AttributionParameters& parameters);
};

// KXAppsFlyer: the adapter of a second attribution service. It keeps its switches but
// none of its operations sends anything in this build. Created by the bootstrap;
// reached as KXMOD.AppsFlyer.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "services/analytics/attribution_value.h"

class KXAppsFlyer : public engine::Behaviour {
 public:
  bool EnableDebug = false;
  bool EnableAppsFlyer = false;
  bool EnableAppsFlyerPaidEvent = false;
  bool EnableAppsFlyerAllEvent = false;

  void LogRevenue(const std::string& network, const std::string& mediation, const std::string& adType, double value,
                  const std::string& currencyCode);
  void LogEvent(const std::string& eventName, const std::string& paramName = "",
                const AttributionValue& paramValue = {});
  void LogEvent(const std::string& eventName, const AttributionParameters& parameters);
};

#include "services/analytics/kx_apps_flyer.h"

// This build ships no client for this service: the calls are accepted and dropped.
void KXAppsFlyer::LogRevenue(const std::string&, const std::string&, const std::string&, double, const std::string&) {}
void KXAppsFlyer::LogEvent(const std::string&, const std::string&, const AttributionValue&) {}
void KXAppsFlyer::LogEvent(const std::string&, const AttributionParameters&) {}

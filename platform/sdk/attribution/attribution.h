// Attribution: our client of the outside attribution service. Tracked events and ad
// revenue records are appended to analytics.sqlite (tables "attribution_events" and
// "attribution_ad_revenue"); nothing is read back. One per engine.
#pragma once

#include "platform/sdk/attribution/attribution_event.h"

namespace sdk {

class Attribution {
 public:
  static Attribution& Get();

  Attribution();

  // An event token is six lowercase letters or digits; any other is refused with a
  // warning, as the service would reject it. True when the event was recorded.
  bool TrackEvent(const AttributionEvent& event);
  // A record needs a source; true when recorded.
  bool TrackAdRevenue(const AttributionAdRevenue& revenue);

  static bool IsValidToken(const std::string& token);
};

}  // namespace sdk

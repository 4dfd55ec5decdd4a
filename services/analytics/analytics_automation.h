// The analytics layer's part of the automation protocol, so scripts and end-to-end tests
// can check what was reported: the "analytics_events" command and the "analytics" field
// of "state". The program registers them at start.
#pragma once

// "analytics_events" {"last": N (default 20, at most 1000), "name": optional exact event
// name} -> {"events": [{id, name, params}], "user_properties": {name: value},
// "attribution": [{id, event, token, params}], "ad_revenue": [{id, source, revenue,
// currency, network, ad_unit, params}]}, oldest first among the last N of each.
// "state".analytics: {"ready": client ready, "events": rows in the events table}.
void RegisterAnalyticsAutomation();

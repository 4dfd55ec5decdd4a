// AdKey: one ad network's set of ad unit identifiers, sent by remote configuration as a
// JSON object with these member names ("admob_key", "applovin_key", "ironsource_key").
#pragma once

#include <string>

struct AdKey {
  std::string banner_id;
  std::string interstitial_id;
  std::string interstitial_id2;
  std::string interstitial_id3;
  std::string rewarded_id;
  std::string rewarded_id2;
  std::string rewarded_id3;
  std::string app_open_id;
  std::string app_open_id2;
  std::string app_open_id3;
  std::string native_id;
  std::string native_id2;
  std::string native_id3;

  // Members missing from the text stay empty. Throws std::exception subclasses when the
  // text is not a JSON object or a member is not text.
  static AdKey FromJson(const std::string& text);
  bool operator==(const AdKey&) const = default;
};

/*
 * Gives the enumeration values a readable name. Most overloads index a table that must follow the
 * numeric order of the enumeration from 0, so a new value needs its name at the matching place.
 */
#include "services/ads/ad_types.h"

#include <array>

using KXMobileAds::SupportedAdvertisers;

// The cast makes a negative value a huge index, so one comparison covers both ends; a value of 7
// prints as "7".
std::string ToString(SupportedAdTypes v) {
  static const std::array<const char*, 7> names{"None", "Banner", "Interstitial", "Rewarded", "AppOpen", "Native", "MREC"};
  auto i = static_cast<size_t>(v);
  return i < names.size() ? names[i] : std::to_string(i);
}

std::string ToString(UserConsent v) {
  static const std::array<const char*, 3> names{"Unset", "Accept", "Deny"};
  auto i = static_cast<size_t>(v);
  return i < names.size() ? names[i] : std::to_string(i);
}

// Every value other than TOP gives "BOTTOM"; there is no numeric fallback.
std::string ToString(BannerPosition v) { return v == BannerPosition::TOP ? "TOP" : "BOTTOM"; }

std::string ToString(BannerType v) {
  static const std::array<const char*, 3> names{"Banner", "SmartBanner", "Adaptive"};
  auto i = static_cast<size_t>(v);
  return i < names.size() ? names[i] : std::to_string(i);
}

std::string ToString(SupportedAdvertisers v) {
  static const std::array<const char*, 10> names{"Admob", "Vungle", "AdColony", "Chartboost", "Tavro",
                                                 "Heyzap", "AppLovin", "Facebook", "MoPub", "IronSource"};
  auto i = static_cast<size_t>(v);
  return i < names.size() ? names[i] : std::to_string(i);
}

// As with BannerPosition, anything but the first name falls to the second.
std::string ToString(KXMobileAds::SupportedMediation v) {
  return v == KXMobileAds::SupportedMediation::OrderMediation ? "OrderMediation" : "PercentMediation";
}

std::string ToString(KXMobileAds::SupportedPlatforms v) {
  static const std::array<const char*, 3> names{"Android", "iOS", "Windows"};
  auto i = static_cast<size_t>(v);
  return i < names.size() ? names[i] : std::to_string(i);
}

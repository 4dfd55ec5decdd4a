// The ad layer's shared enumerations and records: formats, networks, banner options,
// consent values, the load-failure and paid-impression records that travel with the
// ad events, and the host-supplied override records. Values are stable; names travel
// as text in events.
#pragma once

#include <string>

// ---- global enumerations
enum class SupportedAdTypes { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, Native = 5, MREC = 6 };
enum class UserConsent { Unset = 0, Accept = 1, Deny = 2 };
enum class BannerPosition { TOP = 0, BOTTOM = 1 };
enum class BannerType { Banner = 0, SmartBanner = 1, Adaptive = 2 };

namespace KXMobileAds {

enum class SupportedAdvertisers {
  Admob = 0, Vungle = 1, AdColony = 2, Chartboost = 3, Tavro = 4,
  Heyzap = 5, AppLovin = 6, Facebook = 7, MoPub = 8, IronSource = 9
};
constexpr int SupportedAdvertisersCount = 10;
enum class SupportedMediation { OrderMediation = 0, PercentMediation = 1 };
enum class SupportedPlatforms { Android = 0, iOS = 1, Windows = 2 };
enum class MediationTypes { Order = 0, Weight = 1 };

}  // namespace KXMobileAds

// ---- names as they travel in events and logs
std::string ToString(SupportedAdTypes v);
std::string ToString(UserConsent v);
std::string ToString(BannerPosition v);
std::string ToString(BannerType v);
std::string ToString(KXMobileAds::SupportedAdvertisers v);
std::string ToString(KXMobileAds::SupportedMediation v);
std::string ToString(KXMobileAds::SupportedPlatforms v);

// ---- event records
// One failed load, filled by the adapter from the network's error.
struct AdLoadFailedData {
  std::string ErrorDomain;
  std::string ErrorCode;
  std::string ErrorMessage;
  std::string ErrorResponse;
  std::string InternetStatus;  // no adapter fills it
};

// One paid impression. Value is in currency units, the other two in micro units.
struct AdPaidData {
  double DefaultValue = 0;
  double Value = 0;
  double MicroValue = 0;
  std::string CurrencyCode;
  std::string Precision;
  std::string AdUnit;
  std::string Mediation;
};

// ---- pacing intervals (seconds), as the settings asset, the host's timer record and the
// remote store all name them
struct AdIntervals {
  float IntervalAppOpenFromStart = 0;
  float IntervalBetweenAppOpen = 0;
  float IntervalBetweenAppOpenInterstitial = 0;
  float IntervalBetweenAppOpenRewarded = 0;
  float IntervalInterstitialFromStart = 0;
  float IntervalBetweenInterstitial = 0;
  float IntervalBetweenInterstitialRewarded = 0;
  float IntervalBetweenInterstitialAppOpen = 0;
  float IntervalReloadNativeAd = 0;
};

// ---- host-supplied overrides (SetConfigAdsTimer / SetCustomAdsUnit)
struct RemoteConfigAdsTimer : AdIntervals {
  bool EnableShowLoadingAds = false;
  float TimeShowLoadingAds = 0;
  bool EnableShowAppOpenWhenLoading = false;
  bool EnableShowAppOpenFirstOpen = false;
  float TimeWaitShowAppOpenWhenLoading = 0;
};

struct CustomAdsUnit {
  std::string BannerId;
  std::string InterstitialId, InterstitialId2, InterstitialId3;
  std::string RewardVideoId, RewardVideoId2, RewardVideoId3;
  std::string AppOpenId, AppOpenId2, AppOpenId3;
  std::string NativeAdId, NativeAdId2, NativeAdId3;
  std::string MrecId, MrecId2, MrecId3;
};

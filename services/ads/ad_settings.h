// The ad settings asset "AdSettingsData" and its records: which networks are in use with
// which unit identifiers, the per-format order and weight of each network, the selection
// kind of each format and the pacing values. AdOrder is the remote "ads_order" text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ads/ad_types.h"

namespace KXMobileAds {

// Up to three unit identifiers of one format, tried in this order.
struct AdvertiserId {
  std::string id, id2, id3;
  std::string displayName;
  bool notRequired = false;
};

struct PlatformSettings {
  SupportedPlatforms platform = SupportedPlatforms::Android;
  bool enabled = false;
  AdvertiserId appId, idBanner, idInterstitial, idRewarded, idAppOpen, idNative, idMrec;
  bool hasBanner = false, hasInterstitial = false, hasRewarded = false, hasAppOpen = false,
       hasNative = false, hasMrec = false, directedForChildren = false;
};

// Order and weight of one network for one format, per platform. This build targets the
// phone (Android); the desktop and headless programs stand in for it, so the properties
// return the Android values everywhere.
struct AdTypeSettings {
  SupportedAdTypes adType = SupportedAdTypes::None;
  int orderAndroid = 0, orderiOS = 0, orderWindows = 0;
  int weightAndroid = 0, weightiOS = 0, weightWindows = 0;
  int percentAndroid = 0, percentiOS = 0, percentWindows = 0;

  int Order() const { return orderAndroid; }
  int Weight() const { return weightAndroid; }
  int Percent() const { return percentAndroid; }
};

struct MediationSettings {
  SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
  std::string advertiserName;
  AdTypeSettings bannerSettings, interstitialSettings, rewardedSettings, appOpenSettings, nativeSettings,
      mrecSettings;

  // The settings of one format (MREC and None give the mrec record).
  const AdTypeSettings& For(SupportedAdTypes format) const;
};

struct AdvertiserSettings {
  SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
  bool useSDK = false;
  std::string preprocessorDirective;
  std::string sdkLink;
  std::vector<PlatformSettings> platformSettings;
};

// How each format picks its network (banner, interstitial, rewarded, app open, native;
// mrec is read and never used).
struct MediationKinds {
  SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
  SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
  SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
  SupportedMediation appOpenMediation = SupportedMediation::OrderMediation;
  SupportedMediation nativeMediation = SupportedMediation::OrderMediation;
  SupportedMediation mrecMediation = SupportedMediation::OrderMediation;

  // The kind of one format (MREC and None give the mrec kind).
  SupportedMediation For(SupportedAdTypes format) const;
};

// The asset: its intervals start at 5 s (15 s for the native reload) where it says nothing.
struct AdSettings : MediationKinds, AdIntervals {
  AdSettings() : AdIntervals{5, 5, 5, 5, 5, 5, 5, 5, 15} {}

  std::vector<MediationSettings> mediationSettings;
  std::vector<AdvertiserSettings> advertiserSettings;
  bool debugMode = false;
  bool debugLog = false;
  // Editor and build options, kept so the asset round-trips; nothing reads them at run time.
  bool enableATT = false;
  bool useAdmobNativeAd = false;
  std::string nativePopupText;
  std::string externalFileUrl;
  int MaxRetryLoadAd = 10;
  float WaitWaterfallLoadAd = 0.5f;
  float WaitAdditionRetryLoadAd = 0;
  bool enableLoadingShow = false;
  float timeLoadingShow = 0;
  bool enableShowAppOpenAtLoading = false;
  bool enableShowAppOpenFirstOpen = false;
  float timeWaitShowAppOpen = 0;
  bool disableResetWaterfallWhenLoadSuccess = false;
  bool disableAutoShowAppOpenWhenAppPause = false;

  // The first mediation entry of the network, or nullptr.
  const MediationSettings* GetAdvertiserSettings(SupportedAdvertisers advertiser) const;
  // The platform list of the network's first advertiser entry (empty when there is none).
  std::vector<PlatformSettings> GetPlaftormSettings(SupportedAdvertisers advertiser) const;

  // Reads the asset's JSON; a member of the wrong type is an error (message in *error).
  // A number out of its field's range is logged and the field keeps its default; an
  // entry naming no network or platform of ours is logged and skipped.
  static std::optional<AdSettings> FromJson(const nlohmann::json& j, std::string* error = nullptr);
  // Loads the asset by resource path; nullptr when it is missing or unreadable.
  static std::shared_ptr<AdSettings> Load(const std::string& path = "AdSettingsData");
};

// The remote ordering: selection kinds and per-network mediation entries. Members left
// out take their zero value.
struct AdOrder : MediationKinds {
  std::vector<MediationSettings> advertisers;

  // Parses the JSON text; nothing (with the reason in *error) when it is not valid JSON
  // or not an object. A malformed network entry (a member of the wrong type, a number
  // beyond 32 bits, an unknown network) is left out and described in *skipped, as is a
  // selection kind out of range (which keeps OrderMediation).
  static std::optional<AdOrder> Parse(const std::string& text, std::string* error = nullptr,
                                      std::vector<std::string>* skipped = nullptr);
};

}  // namespace KXMobileAds

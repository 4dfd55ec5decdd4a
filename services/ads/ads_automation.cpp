#include "services/ads/ads_automation.h"

#include "platform/engine/automation.h"
#include "services/ads/advertisements.h"

namespace {

using Json = engine::Automation::Json;

Json Names(const AdvertiserList& list) {
  Json out = Json::array();
  for (auto& a : list) out.push_back(ToString(a->advertiser));
  return out;
}

Json AdsState() {
  Json s;
  auto* ads = Advertisements::Existing();
  s["initialized"] = Advertisements::initialized;
  if (!ads) {
    s["created"] = false;
    return s;
  }
  s["created"] = true;
  s["debugMode"] = ads->debugMode;
  s["lists"] = {
      {"all", Names(ads->allAdvertisers)},
      {"banner", Names(ads->bannerAdvertisers)},
      {"interstitial", Names(ads->interstitialAdvertisers)},
      {"rewarded", Names(ads->rewardedAdvertisers)},
      {"appOpen", Names(ads->appOpenAdvertisers)},
      {"native", Names(ads->nativeAdvertisers)},
  };
  s["timeShowInterstitial"] = ads->timeShowInterstitial;
  s["timeShowRewarded"] = ads->timeShowRewarded;
  s["timeShowAppOpen"] = ads->timeShowAppOpen;
  s["isBannerOnScreen"] = ads->isBannerOnScreen;
  s["hideBanners"] = ads->hideBanners;
  s["isShowedAppOpenWhenLoading"] = ads->isShowedAppOpenWhenLoading;
  return s;
}

}  // namespace

void RegisterAdsAutomation() { engine::Automation::RegisterStateField("ads", AdsState); }

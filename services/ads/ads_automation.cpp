/*
 * Publishes a JSON snapshot of the ad manager as part of the automation state. The snapshot is
 * read from the manager's public fields at the moment it is asked for, and the manager is looked
 * up with Existing(), so asking for state does not create it.
 */
#include "services/ads/ads_automation.h"

#include "platform/engine/automation.h"
#include "services/ads/advertisements.h"

namespace {

using Json = engine::Automation::Json;

// Starting from an array makes an empty list come out as [] rather than null.
Json Names(const AdvertiserList& list) {
  Json out = Json::array();
  for (auto& a : list) out.push_back(ToString(a->advertiser));
  return out;
}

Json AdsState() {
  Json s;
  auto* ads = Advertisements::Existing();
  s["initialized"] = Advertisements::initialized;
  // Without a manager the snapshot ends here, so a reader must check "created" before using the
  // other fields.
  if (!ads) {
    s["created"] = false;
    return s;
  }
  s["created"] = true;
  s["debugMode"] = ads->debugMode;
  s["lists"] = {
      {"all", Names(ads->allAdvertisers)},
      {"banner", Names(ads->banner.advertisers)},
      {"interstitial", Names(ads->interstitial.advertisers)},
      {"rewarded", Names(ads->rewarded.advertisers)},
      {"appOpen", Names(ads->appOpen.advertisers)},
      {"native", Names(ads->native.advertisers)},
  };
  s["timeShowInterstitial"] = ads->interstitial.timeShow;
  s["timeShowRewarded"] = ads->rewarded.timeShow;
  s["timeShowAppOpen"] = ads->appOpen.timeShow;
  s["isBannerOnScreen"] = ads->isBannerOnScreen;
  s["hideBanners"] = ads->hideBanners;
  s["isShowedAppOpenWhenLoading"] = ads->isShowedAppOpenWhenLoading;
  return s;
}

}  // namespace

void RegisterAdsAutomation() { engine::Automation::RegisterStateField("ads", AdsState); }

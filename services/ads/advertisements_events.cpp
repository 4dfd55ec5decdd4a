// The notifications adapters send to the manager, turned into the public ad events, and
// the paid-impression forwarding to attribution.
#include "services/ads/advertisements.h"
#include "services/ads/ads_host.h"

using KXMobileAds::SupportedAdvertisers;

void Advertisements::HandleBannerLoadedEvent(SupportedAdvertisers a) { OnBannerLoaded.Invoke(ToString(a)); }
void Advertisements::HandleBannerLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnBannerLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleBannerShowEvent(SupportedAdvertisers a) { OnBannerShow.Invoke(ToString(a)); }

// ---- interstitial
void Advertisements::HandleInterstitialLoadedEvent(SupportedAdvertisers a) { OnInterstitialLoaded.Invoke(ToString(a)); }
void Advertisements::HandleInterstitialLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnInterstitialLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleInterstitialShowEvent(SupportedAdvertisers a) {
  OnInterstitialShow.Invoke(ToString(a), positionShowInterstitial);
  AdsHost::HideLoading();
}
void Advertisements::HandleInterstitialShowFailedEvent(SupportedAdvertisers) {
  StartBannerReturn();
  OnAdHide.Invoke(SupportedAdTypes::Interstitial);
  AdsHost::HideLoading();
}
void Advertisements::HandleInterstitialClosedEvent(SupportedAdvertisers a) {
  StartBannerReturn();
  OnInterstitialClosed.Invoke(ToString(a));
  OnAdHide.Invoke(SupportedAdTypes::Interstitial);
}

// ---- rewarded
void Advertisements::HandleRewardedLoadedEvent(SupportedAdvertisers a) { OnRewardedLoaded.Invoke(ToString(a)); }
void Advertisements::HandleRewardedLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnRewardedLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleRewardedShowEvent(SupportedAdvertisers a) {
  OnRewardedShow.Invoke(ToString(a), positionShowRewarded);
  AdsHost::HideLoading();
}
void Advertisements::HandleRewardShowFailedEvent(SupportedAdvertisers) {
  StartBannerReturn();
  AdsHost::HideLoading();
  OnAdHide.Invoke(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleUserEarnRewardedEvent(SupportedAdvertisers a) {
  OnUserEarnRewarded.Invoke(ToString(a), positionShowRewarded);
}
void Advertisements::HandleRewardedClosedEvent(SupportedAdvertisers a) {
  StartBannerReturn();
  OnRewardedClosed.Invoke(ToString(a));
  OnAdHide.Invoke(SupportedAdTypes::Rewarded);
}

// ---- app open
void Advertisements::HandleAppOpenLoadedEvent(SupportedAdvertisers a) { OnAppOpenLoaded.Invoke(ToString(a)); }
void Advertisements::HandleAppOpenLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnAppOpenLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleAppOpenShowEvent(SupportedAdvertisers a) {
  OnAppOpenShow.Invoke(ToString(a), positionShowAppOpen);
  AdsHost::HideLoading();
}
void Advertisements::HandleAppOpenShowFailedEvent(SupportedAdvertisers) {
  StartBannerReturn();
  AdsHost::HideLoading();
  OnAdHide.Invoke(SupportedAdTypes::AppOpen);
}
void Advertisements::HandleAppOpenClosedEvent(SupportedAdvertisers a) {
  StartBannerReturn();
  OnAppOpenClosed.Invoke(ToString(a));
  OnAdHide.Invoke(SupportedAdTypes::AppOpen);
}

// ---- native
void Advertisements::HandleNativeAdLoadedEvent(SupportedAdvertisers a) { OnNativeAdLoaded.Invoke(ToString(a)); }
void Advertisements::HandleNativeAdLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnNativeAdLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleNativeAdShowEvent(SupportedAdvertisers a) {
  nativeAdHideBanner = true;
  OnNativeAdShow.Invoke(ToString(a), positionShowNativeAd);
}
void Advertisements::HandleNativeAdHideEvent(const std::string& position) {
  OnNativeAdHide.Invoke(currentNativeAdvertiser ? NameOf(currentNativeAdvertiser) : "Unknown", position);
}

// ---- revenue
void Advertisements::HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                                     const AdPaidData& paidData) {
  OnPaid.Invoke(ToString(advertiser), ToString(adType), paidData);
  AdsHost::LogRevenue(ToString(advertiser), ToString(adType), paidData);
}

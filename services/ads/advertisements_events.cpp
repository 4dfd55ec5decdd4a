// The notifications adapters send to the manager, turned into the public ad events, and
// the paid-impression forwarding to attribution.
#include "services/ads/advertisements.h"
#include "services/ads/ads_host.h"

using KXMobileAds::SupportedAdvertisers;

void Advertisements::HandleBannerLoadedEvent(SupportedAdvertisers a) { OnBannerLoaded.Raise(ToString(a)); }
void Advertisements::HandleBannerLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnBannerLoadFailed.Raise(ToString(a), data);
}
void Advertisements::HandleBannerShowEvent(SupportedAdvertisers a) { OnBannerShow.Raise(ToString(a)); }

// ---- interstitial
void Advertisements::HandleInterstitialLoadedEvent(SupportedAdvertisers a) { OnInterstitialLoaded.Raise(ToString(a)); }
void Advertisements::HandleInterstitialLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnInterstitialLoadFailed.Raise(ToString(a), data);
}
void Advertisements::HandleInterstitialShowEvent(SupportedAdvertisers a) {
  OnInterstitialShow.Raise(ToString(a), positionShowInterstitial);
  AdsHost::HideLoading();
}
void Advertisements::HandleInterstitialShowFailedEvent(SupportedAdvertisers) {
  StartBannerReturn();
  OnAdHide.Raise(SupportedAdTypes::Interstitial);
  AdsHost::HideLoading();
}
void Advertisements::HandleInterstitialClosedEvent(SupportedAdvertisers a) {
  StartBannerReturn();
  OnInterstitialClosed.Raise(ToString(a));
  OnAdHide.Raise(SupportedAdTypes::Interstitial);
}

// ---- rewarded
void Advertisements::HandleRewardedLoadedEvent(SupportedAdvertisers a) { OnRewardedLoaded.Raise(ToString(a)); }
void Advertisements::HandleRewardedLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnRewardedLoadFailed.Raise(ToString(a), data);
}
void Advertisements::HandleRewardedShowEvent(SupportedAdvertisers a) {
  OnRewardedShow.Raise(ToString(a), positionShowRewarded);
  AdsHost::HideLoading();
}
void Advertisements::HandleRewardShowFailedEvent(SupportedAdvertisers) {
  StartBannerReturn();
  AdsHost::HideLoading();
  OnAdHide.Raise(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleUserEarnRewardedEvent(SupportedAdvertisers a) {
  OnUserEarnRewarded.Raise(ToString(a), positionShowRewarded);
}
void Advertisements::HandleRewardedClosedEvent(SupportedAdvertisers a) {
  StartBannerReturn();
  OnRewardedClosed.Raise(ToString(a));
  OnAdHide.Raise(SupportedAdTypes::Rewarded);
}

// ---- app open
void Advertisements::HandleAppOpenLoadedEvent(SupportedAdvertisers a) { OnAppOpenLoaded.Raise(ToString(a)); }
void Advertisements::HandleAppOpenLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnAppOpenLoadFailed.Raise(ToString(a), data);
}
void Advertisements::HandleAppOpenShowEvent(SupportedAdvertisers a) {
  OnAppOpenShow.Raise(ToString(a), positionShowAppOpen);
  AdsHost::HideLoading();
}
void Advertisements::HandleAppOpenShowFailedEvent(SupportedAdvertisers) {
  StartBannerReturn();
  AdsHost::HideLoading();
  OnAdHide.Raise(SupportedAdTypes::AppOpen);
}
void Advertisements::HandleAppOpenClosedEvent(SupportedAdvertisers a) {
  StartBannerReturn();
  OnAppOpenClosed.Raise(ToString(a));
  OnAdHide.Raise(SupportedAdTypes::AppOpen);
}

// ---- native
void Advertisements::HandleNativeAdLoadedEvent(SupportedAdvertisers a) { OnNativeAdLoaded.Raise(ToString(a)); }
void Advertisements::HandleNativeAdLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnNativeAdLoadFailed.Raise(ToString(a), data);
}
void Advertisements::HandleNativeAdShowEvent(SupportedAdvertisers a) {
  nativeAdHideBanner = true;
  OnNativeAdShow.Raise(ToString(a), positionShowNativeAd);
}
void Advertisements::HandleNativeAdHideEvent(const std::string& position) {
  OnNativeAdHide.Raise(currentNativeAdvertiser ? NameOf(currentNativeAdvertiser) : "Unknown", position);
}

// ---- revenue
void Advertisements::HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                                     const AdPaidData& paidData) {
  OnPaid.Raise(ToString(advertiser), ToString(adType), paidData);
  AdsHost::LogRevenue(ToString(advertiser), ToString(adType), paidData);
}

// The notifications adapters send to the manager, turned into the public ad events, and
// the paid-impression forwarding to attribution.
#include "services/ads/advertisements.h"
#include "services/ads/ads_host.h"

using KXMobileAds::SupportedAdvertisers;

// The banner handlers only turn the network into its text name and pass the report on. Banner
// state such as isBannerOnScreen is set elsewhere, from the result callback that LoadBanner gives
// to the adapter.
void Advertisements::HandleBannerLoadedEvent(SupportedAdvertisers a) { OnBannerLoaded.Invoke(ToString(a)); }
void Advertisements::HandleBannerLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnBannerLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleBannerShowEvent(SupportedAdvertisers a) { OnBannerShow.Invoke(ToString(a)); }

// ---- full-screen formats: what follows their shown, failed-to-show and closed reports
void Advertisements::FullScreenShown(SupportedAdTypes format, KXEvent<std::string, std::string>& event,
                                     SupportedAdvertisers a) {
  // The position is the one StartShow stored at request time, since the adapter reports only its
  // network. Listeners run while the loading overlay has not yet been told to hide.
  event.Invoke(ToString(a), FormatOf(format).positionShow);
  AdsHost::HideLoading();
}
// DelayShow raises OnAdShow as soon as it has asked the adapter, without waiting for confirmation.
// A failed show must therefore still raise OnAdHide, or listeners that paused something on
// OnAdShow would stay paused.
void Advertisements::FullScreenShowFailed(SupportedAdTypes format) {
  StartBannerReturn();
  // The interstitial raises its hide before the overlay goes; the other two after it.
  if (format == SupportedAdTypes::Interstitial) OnAdHide.Invoke(format);
  AdsHost::HideLoading();
  if (format != SupportedAdTypes::Interstitial) OnAdHide.Invoke(format);
}
// The banner return is started first, but BannerReturn waits half a second before it shows
// anything, so the closed event and then OnAdHide reach listeners ahead of the banner. A listener
// that calls ForceReloadBanner here clears the current adapter and so cancels that return.
void Advertisements::FullScreenClosed(SupportedAdTypes format, KXEvent<std::string>& event, SupportedAdvertisers a) {
  StartBannerReturn();
  event.Invoke(ToString(a));
  OnAdHide.Invoke(format);
}

// ---- interstitial
void Advertisements::HandleInterstitialLoadedEvent(SupportedAdvertisers a) { OnInterstitialLoaded.Invoke(ToString(a)); }
void Advertisements::HandleInterstitialLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnInterstitialLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleInterstitialShowEvent(SupportedAdvertisers a) {
  FullScreenShown(SupportedAdTypes::Interstitial, OnInterstitialShow, a);
}
// The network is dropped because the failure path tells listeners only the format, through
// OnAdHide.
void Advertisements::HandleInterstitialShowFailedEvent(SupportedAdvertisers) {
  FullScreenShowFailed(SupportedAdTypes::Interstitial);
}
void Advertisements::HandleInterstitialClosedEvent(SupportedAdvertisers a) {
  FullScreenClosed(SupportedAdTypes::Interstitial, OnInterstitialClosed, a);
}

// ---- rewarded
void Advertisements::HandleRewardedLoadedEvent(SupportedAdvertisers a) { OnRewardedLoaded.Invoke(ToString(a)); }
void Advertisements::HandleRewardedLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnRewardedLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleRewardedShowEvent(SupportedAdvertisers a) {
  FullScreenShown(SupportedAdTypes::Rewarded, OnRewardedShow, a);
}
void Advertisements::HandleRewardShowFailedEvent(SupportedAdvertisers) { FullScreenShowFailed(SupportedAdTypes::Rewarded); }
// Raised apart from the closed report. The caller's own completion callback is not touched here:
// it was handed to the adapter through ShowRewardVideo.
void Advertisements::HandleUserEarnRewardedEvent(SupportedAdvertisers a) {
  OnUserEarnRewarded.Invoke(ToString(a), rewarded.positionShow);
}
void Advertisements::HandleRewardedClosedEvent(SupportedAdvertisers a) {
  FullScreenClosed(SupportedAdTypes::Rewarded, OnRewardedClosed, a);
}

// ---- app open
void Advertisements::HandleAppOpenLoadedEvent(SupportedAdvertisers a) { OnAppOpenLoaded.Invoke(ToString(a)); }
void Advertisements::HandleAppOpenLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnAppOpenLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleAppOpenShowEvent(SupportedAdvertisers a) {
  FullScreenShown(SupportedAdTypes::AppOpen, OnAppOpenShow, a);
}
void Advertisements::HandleAppOpenShowFailedEvent(SupportedAdvertisers) { FullScreenShowFailed(SupportedAdTypes::AppOpen); }
void Advertisements::HandleAppOpenClosedEvent(SupportedAdvertisers a) {
  FullScreenClosed(SupportedAdTypes::AppOpen, OnAppOpenClosed, a);
}

// ---- native
void Advertisements::HandleNativeAdLoadedEvent(SupportedAdvertisers a) { OnNativeAdLoaded.Invoke(ToString(a)); }
void Advertisements::HandleNativeAdLoadFailedEvent(SupportedAdvertisers a, const AdLoadFailedData& data) {
  OnNativeAdLoadFailed.Invoke(ToString(a), data);
}
void Advertisements::HandleNativeAdShowEvent(SupportedAdvertisers a) {
  // StartBannerReturn reads this flag: while it is set, closing a full-screen ad does not bring
  // the banner back. It is set before the event so that listeners already see it.
  nativeAdHideBanner = true;
  OnNativeAdShow.Invoke(ToString(a), native.positionShow);
}
void Advertisements::HandleNativeAdHideEvent(const std::string& position) {
  // The hide report carries no network, so the name comes from the current native adapter, with
  // "Unknown" when there is none. The position is the caller's, not the stored
  // native.positionShow.
  OnNativeAdHide.Invoke(currentNativeAdvertiser ? NameOf(currentNativeAdvertiser) : "Unknown", position);
}

// ---- revenue
void Advertisements::HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                                     const AdPaidData& paidData) {
  // Listeners of OnPaid run before the same names and data go to the host's revenue log, so a slow
  // listener delays the forwarding.
  OnPaid.Invoke(ToString(advertiser), ToString(adType), paidData);
  AdsHost::LogRevenue(ToString(advertiser), ToString(adType), paidData);
}

// REMOTE_CONFIG_KEY: the remote keys of the store's own settings.
#pragma once

// Names the remote settings as compile-time strings, so that code registering a default and code
// reading a fetched value can share one spelling. The quoted text is what has to match the remote
// configuration: renaming a constant changes nothing there, while altering its text cuts the
// setting off from values stored under the old key. Most constants share the name of a
// KXRemoteConfig field, which also shows the type to expect.
struct REMOTE_CONFIG_KEY {
  static constexpr const char* VersionForceUpdate = "version_force_update";
  static constexpr const char* FirstLevelShowRate = "first_level_show_rate";
  // LevelSceneManager adds this value to the level of the last rating prompt, so 5 puts the next
  // prompt five levels later.
  static constexpr const char* NumberLevelBetweenShowRate = "frequency_level_show_rate";
  static constexpr const char* EnableGDPR = "enable_gdpr";
  static constexpr const char* EnableUMP = "enable_ump";
  static constexpr const char* EnableTutorial = "enable_tutorial";
  static constexpr const char* IntervalAppOpenFromStart = "interval_appopen_from_start";
  static constexpr const char* IntervalBetweenAppOpen = "interval_between_appopen";
  static constexpr const char* IntervalBetweenAppOpenInterstitial = "interval_between_appopen_interstitial";
  static constexpr const char* IntervalBetweenAppOpenRewarded = "interval_between_appopen_rewarded";
  static constexpr const char* IntervalInterstitialFromStart = "interval_interstitial_from_start";
  static constexpr const char* IntervalBetweenInterstitial = "interval_between_interstitial";
  static constexpr const char* IntervalBetweenInterstitialRewarded = "interval_between_interstitial_rewarded";
  static constexpr const char* IntervalBetweenInterstitialAppOpen = "interval_between_interstitial_appopen";
  static constexpr const char* IntervalReloadNativeAd = "interval_reload_native_ad";
  static constexpr const char* MaxRetryLoadAd = "max_retry_load_ad";
  static constexpr const char* WaitAdditionRetryLoadAd = "wait_addition_retry_load_ad";
  static constexpr const char* WaitWaterfallLoadAd = "wait_waterfall_load_ad";
  static constexpr const char* DisableResetWaterfallWhenLoadSuccess = "disable_reset_waterfall_when_load_success";
  static constexpr const char* EnableShowLoadingAds = "enable_show_loading_ads";
  // The remote value is in milliseconds and the field in seconds: 1500 here becomes 1.5 there.
  static constexpr const char* TimeShowLoadingAds = "time_show_loading_ads";
  static constexpr const char* EnableShowAppOpenWhenLoading = "enable_show_appopen_when_loading";
  static constexpr const char* EnableShowAppOpenFirstOpen = "enable_show_appopen_first_open";
  // Milliseconds again, divided by 1000 for the field.
  static constexpr const char* TimeWaitShowAppOpenWhenLoading = "time_wait_show_appopen_when_loading";
  static constexpr const char* AdmobKey = "admob_key";
  static constexpr const char* ApplovinKey = "applovin_key";
  static constexpr const char* IronSourceKey = "ironsource_key";
  static constexpr const char* AdOrderJson = "ads_order";
  // This key and the two after it have no field of the same name in KXRemoteConfig.
  static constexpr const char* EnableNetworkReachable = "enable_network_reachable";
  static constexpr const char* EnableInternetConnection = "enable_internet_connection";
  static constexpr const char* IntervalCheckInternetConnection = "interval_check_internet_connection";
  static constexpr const char* LevelOrder = "level_order";  // reserved; neither registered nor read
};

// The game's own remote-configuration keys, in the order their defaults are registered.
#pragma once

#include <array>

// Names each remote key once, so that GameConfig uses the same text when it registers defaults and
// when it looks values up. Some keys differ from the asset's member names:
// gem_offline_multiply_by_ads feeds gemOfflineMultiplyByWatchAd.
struct CUSTOM_REMOTE_CONFIG_KEY {
  static constexpr const char* GemGiftFirstOpen = "gem_gift_first_open";
  static constexpr const char* GemWinLevel = "gem_win_level";
  static constexpr const char* GemOfflineMultiplyByAds = "gem_offline_multiply_by_ads";
  static constexpr const char* MinOfflineTime = "min_offline_time";
  static constexpr const char* PassedLevelForFreeUnit = "passed_level_for_free_unit";
  static constexpr const char* DefeatedTimesForFreeUnit = "defeated_times_for_free_unit";
  static constexpr const char* EnableOffer = "enable_offer";
  static constexpr const char* EnableOfferAd = "enable_offer_ad";
  static constexpr const char* LevelForShowOffer = "level_for_show_offer";
  static constexpr const char* DefeatedTimesForShowOffer = "defeated_times_for_show_offer";
  static constexpr const char* EnableBoss = "enable_boss";
  static constexpr const char* CustomGemConfig = "custom_gem_config";
  static constexpr const char* CustomLevelConfig = "custom_level_config";
  static constexpr const char* CustomBossConfig = "custom_boss_config";
  static constexpr const char* OfferAdConfig = "offer_ad_config";
  static constexpr const char* AdFlow = "ad_flow";

  // The order matches GameConfig::RemoteDefaults. A new key has to be added here by hand and the
  // size raised: a seventeenth entry does not compile with size 16, while a size larger than the
  // list leaves null pointers at the end.
  static constexpr std::array<const char*, 16> All = {
      GemGiftFirstOpen, GemWinLevel,         GemOfflineMultiplyByAds, MinOfflineTime,
      PassedLevelForFreeUnit, DefeatedTimesForFreeUnit, EnableOffer, EnableOfferAd,
      LevelForShowOffer, DefeatedTimesForShowOffer, EnableBoss, CustomGemConfig,
      CustomLevelConfig, CustomBossConfig, OfferAdConfig, AdFlow};
};

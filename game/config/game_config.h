// GameConfig: the game's tuning values, from the global "GameConfig" asset (assets/
// GameConfig.json, members named after the fields). At start-up its values become the
// defaults of the remote-configuration store; after each fetch the remote values are
// copied back. Everything else reads its tuning from GameConfig::Instance() only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class KXRemoteConfig;

class GameConfig {
 public:
  // The asset loaded on first access, one per engine.
  static GameConfig& Instance();
  // The asset at an assets path; creation values for members it lacks.
  static GameConfig LoadAsset(const std::string& path);

  int32_t gemGiftFirstOpen = 5;
  int32_t gemWinLevel = 25;
  int32_t gemOfflineMultiplyByWatchAd = 2;
  int32_t minOfflineTime = 30;
  int32_t levelForTutorial = 2;
  bool showInterWhenClickButton = true;
  int32_t levelsPerSection = 10;  // positive
  bool enableOffer = true;
  bool enableOfferByAds = true;
  int32_t levelsForShowOffer = 10;
  int32_t minOfferUnitLevel = 4;
  int32_t defeatedTimesForShowOffer = 3;  // positive
  std::vector<int32_t> offerAdConfig;
  int32_t delayBetweenRewardWave = 1;
  int32_t levelPassedForFreeUnit = 5;    // positive
  int32_t defeatedTimesForFreeUnit = 5;  // positive
  bool enableBoss = false;
  bool enableDelete = true;
  int32_t levelEnableDelete = 5;
  std::string adFlow = "ad_1";
  std::string customGemConfig;
  std::string customLevelConfig;
  std::string customBossConfig;
  // The connectivity probe page (its first 80 characters name "schema.org/WebPage"); empty:
  // the watch only asks the platform whether a network is reachable. Asset only, no remote key.
  std::string internetProbeUrl;

  // Registers every remote key's default with the store (Instance's values at start-up).
  void SetDefaultConfigs(KXRemoteConfig& remote) const;
  // Copies the fetched (or default) remote values into the fields.
  void UpdateConfigsFromRemote(KXRemoteConfig& remote);

  // The defaults as key/value texts, in registration order: integers in decimal, booleans
  // "True"/"False", "ad_flow" the current adFlow, the three custom tables and
  // "offer_ad_config" empty.
  std::vector<std::pair<std::string, std::string>> RemoteDefaults() const;
  // Applies remote texts, key by key; lookup gives a key's text or nothing when the store
  // does not have it. A text that does not convert keeps the field's value, with a warning,
  // and the next keys are still read.
  using RemoteLookup = std::function<std::optional<std::string>(const std::string& key)>;
  void ApplyRemoteValues(const RemoteLookup& lookup);
};

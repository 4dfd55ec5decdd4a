// KXRemoteConfig: the service layer's remote-configuration store. It holds the layer's own
// remote settings as typed fields and the custom keys of the game and the ad manager as
// text, registers every default with the remote-configuration client, fetches and
// activates, and tells the game through KXMOD::Instance()->OnRemoteFetchDoneEvent (raised
// twice per fetch: when it finishes and once its outcome is handled).
// Created by KXMOD::Initialize on the "KXMOD" object; reached as KXMOD::RemoteConfig().
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "services/remote_config/ad_key.h"
#include "services/remote_config/custom_remote_config.h"
#include "services/remote_config/remote_config_key.h"

struct ModSettings;

// What the typed custom getters throw when a value does not convert.
class KXRemoteConfigFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KXRemoteConfig : public engine::Behaviour {
 public:
  // ---- switches
  bool EnableDebug = false;
  bool EnableRemoteConfig = false;  // copied from the settings; nothing consults it
  bool IsFirebaseInitialized = false;
  bool IsFetchDone = false;

  // ---- common settings (settings asset, then remote)
  int VersionForceUpdate = 0;
  int FirstLevelShowRate = 0;
  int NumberLevelBetweenShowRate = 0;
  bool EnableGDPR = false;
  bool EnableUMP = false;
  bool EnableTutorial = false;

  // ---- ad settings (remote)
  bool EnableShowLoadingAds = false;
  float TimeShowLoadingAds = 0.0f;  // seconds (remote milliseconds / 1000)
  bool EnableShowAppOpenWhenLoading = false;
  bool EnableShowAppOpenFirstOpen = false;
  float TimeWaitShowAppOpenWhenLoading = 0.0f;  // seconds (remote milliseconds / 1000)
  float IntervalAppOpenFromStart = 0.0f;
  float IntervalBetweenAppOpen = 0.0f;
  float IntervalBetweenAppOpenInterstitial = 0.0f;
  float IntervalBetweenAppOpenRewarded = 0.0f;
  float IntervalInterstitialFromStart = 0.0f;
  float IntervalBetweenInterstitial = 0.0f;
  float IntervalBetweenInterstitialRewarded = 0.0f;
  float IntervalBetweenInterstitialAppOpen = 0.0f;
  float IntervalReloadNativeAd = 0.0f;
  int MaxRetryLoadAd = 0;
  float WaitAdditionRetryLoadAd = 0.0f;
  float WaitWaterfallLoadAd = 0.0f;
  int DisableResetWaterfallWhenLoadSuccess = 0;
  AdKey AdmobKey;
  AdKey ApplovinKey;
  AdKey IronSourceKey;
  std::string AdOrderJson;

  // ---- custom keys
  std::vector<CustomRemoteConfig> RuntimeCustomConfigs;  // registered by code before start-up
  std::vector<CustomRemoteConfig> CustomConfigs;         // merged by Initialize; values replaced by a fetch

  // Custom defaults, before start-up: numbers as decimal text, booleans "True"/"False".
  // The first default of a key stays.
  void SetDefault(const std::string& key, const std::string& value) { SetRuntimeCustomConfig(key, value); }
  void SetDefault(const std::string& key, const char* value) { SetRuntimeCustomConfig(key, value ? value : ""); }
  void SetDefault(const std::string& key, int value) { SetRuntimeCustomConfig(key, std::to_string(value)); }
  void SetDefault(const std::string& key, long value) { SetRuntimeCustomConfig(key, std::to_string(value)); }
  void SetDefault(const std::string& key, long long value) { SetRuntimeCustomConfig(key, std::to_string(value)); }
  void SetDefault(const std::string& key, bool value) { SetRuntimeCustomConfig(key, value ? "True" : "False"); }
  bool SetRuntimeCustomConfig(const std::string& key, const std::string& value);

  // ---- start-up (called by KXMOD)
  // Merges code defaults (first) with the settings' custom keys and takes the settings
  // defaults; without an argument the settings of KXMOD are used.
  void Initialize();
  void Initialize(const ModSettings& settings);
  // Registers every default with the client, then fetches.
  void InitializeRemote();
  void SetFetchDone();

  // ---- typed custom getters: the first merged pair of the key. An unknown key gives
  // 0, 0, nothing, false; a value that does not convert throws KXRemoteConfigFormatError.
  int GetIntCustomConfig(const std::string& key) const;
  int64_t GetLongCustomConfig(const std::string& key) const;
  std::optional<std::string> GetStringCustomConfig(const std::string& key) const;
  bool GetBoolCustomConfig(const std::string& key) const;
  // The same without throwing: nothing when the key is unknown or the value does not convert.
  std::optional<int> TryGetIntCustomConfig(const std::string& key) const;
  std::optional<int64_t> TryGetLongCustomConfig(const std::string& key) const;
  std::optional<bool> TryGetBoolCustomConfig(const std::string& key) const;

  // The fetch's settings: the time-out of one fetch and the minimum interval between fetches.
  static constexpr uint64_t FetchTimeoutMilliseconds = 10000;
  static constexpr uint64_t MinimumFetchIntervalMilliseconds = 0;

 private:
  void Fetch();
  void OnFetchComplete(int taskStatus);
  void ReadRemoteValues();
  void ReadCommonGroup();
  void ReadAdsGroup();
  void ReadCustomGroup();
  const CustomRemoteConfig* FindCustom(const std::string& key) const;
  void DebugLog(const std::string& message) const;
  void DebugKeyValue(const std::string& key, const std::string& value) const;
};

// The few places where the ad layer reaches the rest of the service layer (common
// services, the remote store, attribution) and the game (the player's level index).
// Everything the manager needs from outside goes through here, so each link is one line.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/ads/ad_types.h"
#include "services/remote_config/ad_key.h"

// The ad fields of the remote store, as the manager reads them (seconds for times): the
// same pacing values a host's timer record carries, and the retry values and ordering.
struct AdsRemoteValues : RemoteConfigAdsTimer {
  int MaxRetryLoadAd = 0;
  float WaitAdditionRetryLoadAd = 0, WaitWaterfallLoadAd = 0;
  int DisableResetWaterfallWhenLoadSuccess = 0;
  std::string AdOrderJson;
};

namespace AdsHost {

// ---- common layer
void InitializeCommon();
bool DisableAllDebugLog();
bool DisableAllDebugMode();
void ShowLoading(bool isHasIconAd, float timeOut);
void HideLoading();

// ---- remote store: nothing while the bootstrap or its store does not exist
std::optional<AdsRemoteValues> RemoteValues();
int GetIntCustomConfig(const std::string& key);
// The unit identifiers of the remote "admob_key" record.
std::optional<AdKey> AdmobKey();

// ---- start-up: the process start count (0 before the bootstrap ran)
int UserActiveSession();

// ---- attribution
void LogRevenue(const std::string& network, const std::string& adType, const AdPaidData& data);

// ---- the game: the player's zero-based level index, registered at start-up (0 without)
void SetCurrentLevelProvider(std::function<int()> provider);
int CurrentLevel();

// Replacements for the links above, for hosts that route them elsewhere (tests, tools).
// An empty slot uses the service layer itself.
struct Links {
  std::function<void(bool, float)> ShowLoading;
  std::function<void()> HideLoading;
  std::function<std::optional<AdsRemoteValues>()> RemoteValues;
  std::function<int(const std::string&)> GetIntCustomConfig;
  std::function<std::optional<AdKey>()> AdmobKey;
  std::function<int()> UserActiveSession;
  std::function<void(const std::string&, const std::string&, const AdPaidData&)> LogRevenue;
};
void SetLinks(Links links);

}  // namespace AdsHost

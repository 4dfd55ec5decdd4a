#include "services/ads/ads_host.h"

#include "platform/engine/debug.h"

namespace AdsHost {

namespace {
Links& L() {
  static Links links;
  return links;
}
std::function<int()>& LevelProvider() {
  static std::function<int()> provider;
  return provider;
}
}  // namespace

void SetLinks(Links links) { L() = std::move(links); }

void InitializeCommon() {}

bool DisableAllDebugLog() { return false; }

bool DisableAllDebugMode() { return false; }

void ShowLoading(bool isHasIconAd, float timeOut) {
  if (L().ShowLoading) L().ShowLoading(isHasIconAd, timeOut);
}

void HideLoading() {
  if (L().HideLoading) L().HideLoading();
}

std::optional<AdsRemoteValues> RemoteValues() {
  if (L().RemoteValues) return L().RemoteValues();
  return std::nullopt;
}

int GetIntCustomConfig(const std::string& key) {
  if (L().GetIntCustomConfig) return L().GetIntCustomConfig(key);
  return 0;
}

void LogRevenue(const std::string& network, const std::string& adType, const AdPaidData& data) {
  if (L().LogRevenue) L().LogRevenue(network, adType, data);
}

void SetCurrentLevelProvider(std::function<int()> provider) { LevelProvider() = std::move(provider); }

int CurrentLevel() {
  auto& p = LevelProvider();
  return p ? p() : 0;
}

}  // namespace AdsHost

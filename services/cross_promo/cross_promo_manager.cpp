#include "services/cross_promo/cross_promo_manager.h"

#include <exception>

#include "platform/android/android_bridge.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "platform/sdk/remote_config/remote_config_client.h"
#include "services/cross_promo/cross_promo_const.h"
#include "services/cross_promo/kx_cross_promo.h"

void CrossPromoManager::Initialize() {
  if (IsInitialized) {
    // The start-up raises its fetch-done event before the fetched values are active and
    // again after: the domain is settled again each time, so the fetched one is used.
    CrossPromoConst::ServerConfig::ReloadFromRemote();
    ResolveDomain();
    return;
  }
  IsInitialized = true;
  ResolveDomain();
  Load();
  Save();
}

void CrossPromoManager::ResolveDomain() {
  std::string& domain = CrossPromoConst::ServerConfig::SERVER_DOMAIN();
  std::string remote = sdk::RemoteConfigClient::DefaultInstance().GetValue(PLAYER_PREF_SAVE_DOMAIN).StringValue();
  engine::Debug::Log("CROSS DOMAIN FIREBASE CONFIG: " + remote);
  if (!remote.empty()) engine::PlayerPrefs::SetString(PLAYER_PREF_SAVE_DOMAIN, remote);
  // The last non-empty remote domain stays, so a failed fetch later still finds the server.
  std::string stored = engine::PlayerPrefs::GetString(PLAYER_PREF_SAVE_DOMAIN, "");
  if (!stored.empty()) domain = stored;
}

void CrossPromoManager::Load() {
  SavePromoData = CrossPromoSaveData{};
  if (!engine::PlayerPrefs::HasKey(PLAYER_PREF_SAVE_PROMO)) return;
  std::string text = engine::PlayerPrefs::GetString(PLAYER_PREF_SAVE_PROMO, "");
  std::string error;
  if (ParseSaveData(text, SavePromoData, error)) return;
  // Kept as it was under its own key, so writing the fresh record back loses nothing.
  engine::PlayerPrefs::SetString(UnreadableKey(), text);
  engine::Debug::LogError(std::string("[KXCrossPromo] The stored ") + PLAYER_PREF_SAVE_PROMO +
                          " does not parse (" + error + "); kept under " + UnreadableKey() + ", starting empty");
  SavePromoData = CrossPromoSaveData{};
}

void CrossPromoManager::Save() {
  engine::PlayerPrefs::SetString(PLAYER_PREF_SAVE_PROMO, ToJson(SavePromoData).dump());
}

void CrossPromoManager::OnApplicationPause(bool paused) {
  if (!paused && IsInitialized) Save();
}

void CrossPromoManager::OnApplicationQuit() {
  if (IsInitialized) Save();
}

void CrossPromoManager::OpenOtherApp(const std::string& appId) {
  if (!KXCrossPromo::IsOpenPackageDefault() || appId.empty()) return;
  const std::string store = "market://details?id=" + appId;
  try {
    auto& activity = engine::AndroidBridge::Get().CurrentActivity();
    auto intent = activity.GetPackageManager().GetLaunchIntentForPackage(appId);
    if (intent && activity.StartActivity(*intent)) return;
    engine::Application::OpenURL(store);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[KXCrossPromo] Cannot launch ") + appId + ": " + e.what());
    engine::Application::OpenURL(store);
  }
}

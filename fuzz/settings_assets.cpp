// The designer-edited settings documents that have no parser of their own to call: the
// input is written as the file each reader opens (the services' CommonSettingsData,
// ModSettingsData, ConsentSettingsData and AdjustSettingsData assets, the game's
// GameConfig asset, and installed_apps.json in the data folder), then each is loaded as
// the program loads it.
// Never a crash or an escaped exception; what is read keeps the rules the readers promise.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "game/config/game_config.h"
#include "platform/android/android_bridge.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/sdk/attribution/attribution.h"
#include "services/ads/gpdr_consent_form_admob.h"
#include "services/analytics/kx_adjust.h"
#include "services/bootstrap/mod_settings.h"
#include "services/common/common_settings.h"

namespace {

std::filesystem::path g_folder;

void Put(const char* name, const uint8_t* data, size_t size) {
  std::ofstream out(g_folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

bool IsHashedId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  // One folder per fuzzing process (several may run side by side), in memory when it can.
  std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  g_folder = base / ("mb-fuzz-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(g_folder);
  engine::Resources::SetAssetsRoot(g_folder);
  engine::Application::Reset(g_folder.string());
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Put("Settings.json", data, size);
  (void)CommonSettings::Load("Settings");
  (void)ModSettings::Load("Settings");

  GameConfig config = GameConfig::LoadAsset("Settings");
  // The periods are divisors: never zero or negative, whatever the asset says.
  FUZZ_CHECK(config.levelsPerSection > 0 && config.defeatedTimesForShowOffer > 0);
  FUZZ_CHECK(config.levelPassedForFreeUnit > 0 && config.defeatedTimesForFreeUnit > 0);

  Put("ConsentSettingsData.json", data, size);
  auto consent = KXMobileAds::ConsentDebugConfig::Load();
  for (auto& id : consent.testDeviceHashedIds) FUZZ_CHECK(IsHashedId(id));

  // Only the known event names, each with a well-formed token, make the dictionary.
  Put("AdjustSettingsData.json", data, size);
  KXAdjust::ReloadEventDictionary();
  const auto& names = KXAdjust::EventNames();
  for (auto& [name, token] : KXAdjust::EventDictionary()) {
    FUZZ_CHECK(std::find(names.begin(), names.end(), name) != names.end());
    FUZZ_CHECK(sdk::Attribution::IsValidToken(token));
  }

  Put("installed_apps.json", data, size);
  engine::AndroidBridge bridge;
  for (auto& package : bridge.InstalledPackages()) FUZZ_CHECK(!package.empty());
  return 0;
}

// A fresh engine with its own settings assets for the service start-up, and a calendar
// day the test can move.
#pragma once

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/resources.h"
#include "services/bootstrap/kx_mod.h"
#include "tests/support/engine_fixture.h"

// Gives each test a private assets folder holding two small JSON settings files, and a day that
// KXMOD reads through a callback. SetUp writes the settings before any service exists, so a test
// that changes modSettings must call WriteSettings again before it calls Initialize. The remote
// document goes into the data folder instead, which RestartProgram keeps, as it does the stored
// preferences.
class BootstrapTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteSettings(modSettings);
    KXMOD::SetTodaySource([this] { return today; });
  }
  void TearDown() override {
    // Taken away first, because the callback reads a member of this fixture.
    KXMOD::SetTodaySource({});
    EngineTest::TearDown();
    const char* env = std::getenv("MB_ASSETS_DIR");
    engine::Resources::SetAssetsRoot(env ? env : MB_SOURCE_DIR "/assets");
  }
  void WriteSettings(const nlohmann::json& mod) {
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the assets root is switched.
    std::ofstream(assets.path() / "CommonSettingsData.json") << R"({"EnableCheckNetworkReachability": false})";
    std::ofstream(assets.path() / "ModSettingsData.json") << mod.dump();
    engine::Resources::SetAssetsRoot(assets.path());
  }
  // A new run of the program on the same data folder, after a clean quit.
  void RestartProgram() {
    engine::Engine::Get().SendApplicationQuit();
    Restart();
    log->Clear();
    // Set again after the restart, so the new run reads this fixture's settings whatever root the
    // restart leaves.
    engine::Resources::SetAssetsRoot(assets.path());
  }
  void WriteRemoteDocument(const std::string& text) {
    std::ofstream(dataDir.path() / "remote_config.json") << text;
  }
  static std::string ModLine(const std::string& m) { return "[<color=yellow>KX MOD</color>] <color=white>" + m + "</color>"; }

  testing_support::TempDir assets;
  nlohmann::json modSettings = {{"debugMode", true}, {"enableFirebase", true}, {"enableAnalytics", true},
                                {"enableRemoteConfig", true}, {"enableFCM", true}, {"firstLevelShowRate", 3},
                                {"CustomRemoteConfigs", {{{"key", "session_show_appopen"}, {"value", "2"}}}}};
  std::chrono::year_month_day today{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{10}};
};

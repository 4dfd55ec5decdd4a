/*
 * Reads the screen options and brings the engine up to its start scene. Both parsers write their
 * results only on success, so a caller's defaults survive a refused text. StartProgram is shared
 * by the headless and the window program, and its order matters: engine, the caller's hook,
 * content, commands, scene.
 */
#include "app/program.h"

#include <cstdio>

#include "app/recording.h"
#include "content/content.h"
#include "game/board/board_automation.h"
#include "game/save/data_automation.h"
#include "game/units/unit_automation.h"
#include "platform/android/android_bridge.h"
#include "services/ads/ads_automation.h"
#include "ui/audio/audio_automation.h"
#include "ui/popups/popup_automation.h"
#include "services/analytics/analytics_automation.h"
#include "services/bootstrap/services_automation.h"
#include "shell/shell_automation.h"
#include "services/cross_promo/cross_promo_automation.h"
#include "ui/hud/hud_automation.h"
#include "ui/popups/result_automation.h"
#include "ui/rewards/rewards_automation.h"
#include "ui/offers/offers_automation.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_automation.h"
#include "platform/engine/automation.h"
#include "platform/engine/debug.h"
#include "platform/gui/gui_automation.h"

namespace app {

bool ParseScreen(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0;
  // "540x960" scans as 540, 'x' and 960; the separator is read as a character so that either case
  // of x passes.
  if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0) return false;
  width = w;
  height = h;
  return true;
}

bool ParseSafeArea(const std::string& text, int width, int height, engine::SafeAreaInsets& insets) {
  float v[4] = {};
  int used = 0;
  // %n stores how many characters were read and does not count towards the 4, so "60,0,40,0px" is
  // refused: 9 characters read out of 11.
  if (std::sscanf(text.c_str(), "%f,%f,%f,%f%n", &v[0], &v[1], &v[2], &v[3], &used) != 4 ||
      used != static_cast<int>(text.size()))
    return false;
  for (float x : v)
    if (!(x >= 0.0f)) return false;  // also refuses NaN
  // Top and bottom share the height, left and right the width. For 60,0,40,0 on 1080x1920, 100 of
  // 1920 and 0 of 1080 are taken, so it passes.
  if (v[0] + v[2] >= static_cast<float>(height) || v[1] + v[3] >= static_cast<float>(width)) return false;
  insets = {v[0], v[1], v[2], v[3]};
  return true;
}

bool StartProgram(const ProgramOptions& options, engine::EngineOptions eo) {
  eo.dataDir = options.dataDir;
  eo.safeAreaInsets = options.safeArea;
  eo.seed = options.seed;
  engine::Engine::Create(eo);
  // Runs after the engine exists but before content and scene, so a restored profile is in place
  // when the first scene loads, and a snapshot shows the profile as the session found it.
  if (options.beforeStartScene) {
    std::string error;
    if (!options.beforeStartScene(error)) {
      engine::Debug::LogError("Cannot start: " + error);
      return false;
    }
  }
  engine::InstallAndroidBridge();
  content::RegisterAll();
  Tutorial::SkipAll = options.skipTutorials;
  // All commands are registered before any script runs, since RunScript stops at a name it does
  // not find.
  engine::Automation::RegisterCoreCommands();
  engine::RegisterGuiAutomation();
  RegisterDataAutomation();
  RegisterBoardAutomation();
  RegisterUnitAutomation();
  RegisterServicesAutomation();
  RegisterAnalyticsAutomation();
  RegisterAdsAutomation();
  RegisterAudioAutomation();
  RegisterPopupAutomation();
  RegisterShellAutomation();
  RegisterTutorialAutomation();
  RegisterCrossPromoAutomation();
  RegisterHudAutomation();
  RegisterResultAutomation();
  RegisterRewardsAutomation();
  RegisterOffersAutomation();
  RegisterReplayCommands();
  std::string scene = options.scene.empty() ? content::StartScene() : options.scene;
  if (!engine::SceneManager::LoadScene(scene)) {
    engine::Debug::LogError("Cannot start: no scene named '" + scene + "'");
    return false;
  }
  return true;
}

}  // namespace app

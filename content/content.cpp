/*
 * Gathers the registration calls for scenes, unit prefabs and battle automation behind one
 * function, and names the default scene, so a program needs nothing else from here.
 */
#include "content/content.h"

#include "content/scenes/boot_scene.h"
#include "content/scenes/coming_soon_scene.h"
#include "content/scenes/cross_promo_preview_scene.h"
#include "content/scenes/demo_scene.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/level_fake_scene.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/units/unit_prefabs.h"
#include "content/units/unit_skirmish.h"
#include "game/battle/battle_automation.h"

namespace content {

void RegisterAll() {
  RegisterDemoScene();
  RegisterCrossPromoPreviewScene();
  RegisterUnitPrefabs();
  RegisterSkirmishScene();
  RegisterLevelScenes();
  RegisterLevelFakeScene();
  RegisterBootScene();
  RegisterLoadingScene();
  RegisterGameScene();
  RegisterComingSoonScene();
  RegisterBattleAutomation();
}

// A name rather than a builder, so it has to match the one the boot scene is registered under.
const char* StartScene() { return "Boot"; }

}  // namespace content

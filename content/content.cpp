#include "content/content.h"

#include "content/scenes/cross_promo_preview_scene.h"
#include "content/scenes/demo_scene.h"
#include "content/scenes/level_fake_scene.h"
#include "content/scenes/level_scene.h"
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
  RegisterBattleAutomation();
}

const char* StartScene() { return "LevelBase"; }

}  // namespace content

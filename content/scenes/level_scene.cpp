/*
 * Registers the two ordinary level scenes and builds them through one function, BuildLevel, which
 * differs by a boss flag. The builder creates the lights, board, enemy positions, health bars and
 * interface first, then fills LevelBase and GameController with pointers to them. Tutorials and
 * the battle banner follow, since they look up objects that must already exist.
 * EnsureLevelServices supplies the unit catalog and the scenery, and the effect prefabs are
 * registered together with the scenes.
 */
#include "content/scenes/level_scene.h"

#include "content/scenes/battle_banner.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/ui_skin.h"

#include "content/pieces/board_piece.h"
#include "content/pieces/camera_rig_piece.h"
#include "content/pieces/enemy_field_piece.h"
#include "content/pieces/environment_piece.h"
#include "content/pieces/healthbar_piece.h"
#include "content/scenes/level_ui.h"
#include "content/tutorials/tutorial_builder.h"
#include "content/units/unit_prefabs.h"
#include "game/battle/game_controller.h"
#include "game/battle/level_base.h"
#include "game/board/field.h"
#include "game/enemies/boss_manager.h"
#include "game/enemies/disposable_particle.h"
#include "game/enemies/environment_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/debug.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "ui/widgets/win_confetti_effect.h"

namespace content {

// These names are the keys for both registering and loading the effects. The extern declarations
// in the header give them external linkage, which const pointers at namespace scope would
// otherwise lack.
const char* const kCreateUnitEffect = "Effects/CreateUnit";
const char* const kMergeUnitEffect = "Effects/MergeUnit";

namespace {
using engine::GameObject;

// The two effects share one recipe and differ in colour, count and speed. Particles fly roughly
// speed times lifetime: 2 x 0.5 = 1 unit for a create, 3 x 0.5 = 1.5 units for a merge.
void RegisterUnitEffects() {
  auto burst = [](glm::vec4 color, int count, float speed) {
    // The captures are by value because the returned lambda is kept by the registry and runs after
    // burst has returned; references to its parameters would dangle.
    return [color, count, speed](GameObject& root) {
      auto* ps = root.AddComponent<engine::ParticleSystem>();
      ps->loop = false;
      ps->duration = 0.3f;
      ps->startLifetime = 0.5f;
      ps->startSpeed = speed;
      ps->startSize = 0.15f;
      ps->startColor = color;
      // With no steady rate, the whole effect is the single burst, and maxParticles equals its
      // count so that none of it is cut off.
      ps->rateOverTime = 0;
      ps->burstCount = count;
      ps->coneAngle = 60.0f;
      ps->maxParticles = count;
      root.AddComponent<DisposableParticle>();
    };
  };
  engine::Resources::RegisterPrefab(kCreateUnitEffect, burst({0.6f, 0.9f, 1.0f, 1.0f}, 16, 2.0f));
  engine::Resources::RegisterPrefab(kMergeUnitEffect, burst({1.0f, 0.85f, 0.3f, 1.0f}, 28, 3.0f));
}

struct Lights {
  engine::Light* defaultLight = nullptr;
  engine::Light* highlightLight = nullptr;
};

Lights BuildLights() {
  Lights lights;
  auto* sun = GameObject::Create("Directional Light");
  sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  lights.defaultLight = sun->AddComponent<engine::Light>();
  // Delete mode dims the scene and lights the board from above.
  auto* highlight = GameObject::Create("Highlight Light");
  highlight->transform()->SetPosition({0.0f, 4.0f, -3.5f});
  lights.highlightLight = highlight->AddComponent<engine::Light>();
  lights.highlightLight->type = engine::LightType::Point;
  lights.highlightLight->color = {1.0f, 0.55f, 0.45f, 1.0f};
  lights.highlightLight->range = 9.0f;
  // Starts switched off; LevelBase receives the light pointer and can reach the object through it.
  highlight->SetActive(false);
  return lights;
}

// Two bursts either side of the screen, shown on a victory.
WinConfettiEffect* BuildConfetti() {
  auto* root = GameObject::Create("WinConfettiEffect");
  auto* effect = root->AddComponent<WinConfettiEffect>();
  // One emitter on each side of the centre line, mirrored in x.
  for (float x : {-2.5f, 2.5f}) {
    auto* burst = GameObject::Create("Confetti", root->transform());
    burst->transform()->SetPosition({x, 0.5f, 1.0f});
    burst->transform()->SetEulerAngles({-70.0f, 0.0f, 0.0f});
    auto* ps = burst->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1.0f;
    ps->startLifetime = 2.0f;
    ps->startSpeed = 7.0f;
    ps->startSize = 0.12f;
    ps->gravityModifier = 0.6f;
    // Over the one-second duration this adds about 60 particles to the burst of 40, so some 100
    // from each emitter.
    ps->rateOverTime = 60.0f;
    ps->burstCount = 40;
    ps->coneAngle = 30.0f;
    ps->startColor = {1.0f, 0.8f, 0.2f, 1.0f};
    effect->ConfettiObjects.push_back(burst);
    // The emitter is inactive and also has playOnAwake off, so loading the level does not set it
    // off. The effect keeps the objects in ConfettiObjects to show them later.
    burst->SetActive(false);
  }
  return effect;
}

// The fight's banners on the level's canvas, under the fade panel.
void AddBattleBanner(IBattleController* controller) {
  GameObject* canvas = GameObject::Find(LevelNames::Canvas);
  // Without the level canvas there is nothing to attach to, and the level simply goes on without a
  // banner.
  if (!canvas) return;
  auto* go = GameObject::Create("BattleBanner", canvas->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  // The anchors span the full width and from 62% to 78% of the height, so with a zero sizeDelta
  // the banner is 16% of the canvas high on any screen.
  rect->anchorMin = {0.0f, 0.62f};
  rect->anchorMax = {1.0f, 0.78f};
  rect->sizeDelta = {0.0f, 0.0f};
  auto* text = go->AddComponent<engine::Text>();
  text->fontSize = 150;
  text->raycastTarget = false;
  engine::UiSkin::StyleText(text, engine::TextStyle::Title);
  // Set after StyleText, so the style cannot replace this width.
  text->outlineWidth = 10.0f;
  go->SetActive(false);
  // The component sits on the canvas, not on the text object, because the text object starts
  // inactive while the canvas stays active. The fade panel is found by name below, so renaming it
  // would silently skip the reordering.
  auto* banner = canvas->AddComponent<BattleBanner>();
  banner->controller = controller;
  banner->text = text;
  // Below the fade panel, which stays the last thing drawn.
  if (GameObject* panel = GameObject::Find("PanelLoader")) panel->transform()->SetAsLastSibling();
}

// Builds either kind of level. Objects are created before the components that point at them, so
// the order of the blocks follows who needs whom.
void BuildLevel(bool bossMode) {
  EnsureLevelServices();
  engine::Engine::ConstructionScope scope;
  BuildCameraRig();
  Lights lights = BuildLights();
  Field* field = BuildBoard();
  FieldEnemy* enemies = BuildEnemyField();
  auto* unitsRoot = GameObject::Create("Units");
  HealthbarOverlays overlays = BuildHealthbarOverlays();
  // Only a boss level has a BossManager; the controller learns of the mode separately, through
  // isBossMode.
  if (bossMode) {
    auto* bosses = GameObject::Create("BossManager")->AddComponent<BossManager>();
    bosses->bossTemplates = BossTemplates();
  }

  // The offer anchors are empty objects that only mark a position, mirrored at x = -3 and x = 3.
  auto* meleeOffer = GameObject::Create("MeleeOffer");
  // Beside the board's front row, clear of the cells and inside a phone's width.
  meleeOffer->transform()->SetPosition({-3.0f, 0.0f, -2.7f});
  auto* rangerOffer = GameObject::Create("RangerOffer");
  rangerOffer->transform()->SetPosition({3.0f, 0.0f, -2.7f});

  LevelUi ui = BuildLevelUi();
  auto* hostObject = GameObject::Create("LevelBase");
  auto* host = hostObject->AddComponent<LevelBase>();
  host->PanelLoader = ui.panelLoader;
  host->WinConfettiEffect = BuildConfetti();
  // Loaded by the names that RegisterUnitEffects registered, so RegisterLevelScenes must have run.
  host->createUnitEffect = engine::Resources::LoadPrefab(kCreateUnitEffect);
  host->mergeUnitEffect = engine::Resources::LoadPrefab(kMergeUnitEffect);
  host->buyMeleeAd = ui.buyMeleeAd;
  host->buyRangerAd = ui.buyRangerAd;
  host->meleeOffer = meleeOffer;
  host->rangerOffer = rangerOffer;
  host->btnDeleteMode = ui.deleteMode;
  host->btnStopDeleteMode = ui.stopDeleteMode;
  host->deleteZone = ui.deleteZone;
  host->defaultLight = lights.defaultLight;
  host->highlightLight = lights.highlightLight;


  auto* controllerObject = GameObject::Create("GameController");
  auto* controller = controllerObject->AddComponent<GameController>();
  // These fields are filled after AddComponent returns, so the controller's constructor cannot
  // rely on them.
  controller->unitsRoot = unitsRoot;
  controller->field = field;
  controller->fieldEnemy = enemies;
  controller->PlayerHealthBarManager = overlays.player;
  controller->EnemyHealthBarManager = overlays.enemy;
  controller->fightButton = ui.fight;
  // The controller's "Beast" fields belong to the melee buttons and its "Human" fields to the
  // ranger buttons; keep the pairs together when changing either side.
  controller->buyBeastGemButton = ui.buyMeleeGem;
  controller->buyBeastPriceText = ui.meleePrice;
  controller->buyHumanGemButton = ui.buyRangerGem;
  controller->buyHumanPriceText = ui.rangerPrice;
  controller->isBossMode = bossMode;
  // The level's tutorials point at its buttons and cells, so they come last.
  BuildLevelTutorials(GameObject::Find(LevelNames::Canvas));
  // Comes after the tutorials, so the fade panel is moved to the end of the canvas once their
  // objects exist too.
  AddBattleBanner(controller);
}

}  // namespace

// Can be called on every level build: each part is created only while its Instance() is null. Both
// level builders call it before opening their ConstructionScope.
void EnsureLevelServices() {
  if (!UnitManager::Instance()) {
    auto* catalogObject = GameObject::Create("UnitManager");
    AddUnitCatalog(*catalogObject);
    // The catalog outlives the scene, so the next level finds the instance and does not build a
    // second one.
    engine::DontDestroyOnLoad(catalogObject);
  }
  if (!EnvironmentManager::Instance()) BuildEnvironment();
}

// Only registers; BuildLevel runs when a scene is opened. The effects are registered here, once,
// because the builders load them by name.
void RegisterLevelScenes() {
  RegisterUnitEffects();
  engine::SceneManager::RegisterScene("LevelBase", [](engine::Scene&) { BuildLevel(false); });
  engine::SceneManager::RegisterScene("LevelBoss", [](engine::Scene&) { BuildLevel(true); });
}

}  // namespace content

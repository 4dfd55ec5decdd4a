/*
 * Builds the "LevelFake" battle from two fixed tables instead of level data. Each table row
 * becomes a placeholder object on its board cell, under one shared units root. The board, health
 * bars, reduced level interface and LevelBase host are then handed to a GameFakeController. The
 * services come from EnsureLevelServices, shared with the ordinary level scenes.
 */
#include "content/scenes/level_fake_scene.h"

#include <string>

#include "content/pieces/board_layout.h"
#include "content/pieces/board_piece.h"
#include "content/pieces/camera_rig_piece.h"
#include "content/pieces/enemy_field_piece.h"
#include "content/pieces/healthbar_piece.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/level_ui.h"
#include "game/battle/field_fake.h"
#include "game/battle/game_fake_controller.h"
#include "game/battle/level_base.h"
#include "game/enemies/place_holders.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "ui/widgets/win_confetti_effect.h"

namespace content {

namespace {
using engine::GameObject;

// One table row: the cell on the army's own side of the board and the unit that stands there.
struct Placement {
  int cell;
  UnitEntity entity;
};

// Two equal beasts side by side, so the first thing to try is a merge.
const Placement kPlayerArmy[] = {
    {1, {0, Race::Melee}}, {2, {0, Race::Melee}}, {3, {1, Race::Ranger}}, {7, {2, Race::Melee}}, {11, {1, Race::Ranger}}};
// Cell numbers are separate for each side: cell 1 here goes through EnemyCell and cell 1 above
// through PlayerCell, so they do not clash.
const Placement kEnemyArmy[] = {{1, {1, Race::Melee}}, {3, {0, Race::Ranger}}, {7, {1, Race::Melee}}, {12, {1, Race::Ranger}}};

void BuildLevelFake() {
  EnsureLevelServices();
  engine::Engine::ConstructionScope scope;
  BuildCameraRig();
  GameObject::Create("Directional Light")->AddComponent<engine::Light>();
  FieldFake* field = BuildBoard<FieldFake>();
  FieldEnemy* enemies = BuildEnemyField();
  HealthbarOverlays overlays = BuildHealthbarOverlays();

  auto* unitsRoot = GameObject::Create("Units");
  for (const auto& p : kPlayerArmy) {
    auto* go = GameObject::Create("Player", unitsRoot->transform());
    go->transform()->SetPosition(BoardLayout::PlayerCell(p.cell));
    // Both armies share one root, so the placeholder's type is what tells a player unit from an
    // enemy.
    auto* holder = go->AddComponent<PlayerPlaceHolder>();
    holder->entity = p.entity;
    // Called by hand, and only after entity is set, so that it works on the unit from the table
    // rather than on a default one.
    holder->OnValidate();
  }
  for (const auto& p : kEnemyArmy) {
    auto* go = GameObject::Create("Enemy", unitsRoot->transform());
    go->transform()->SetPosition(BoardLayout::EnemyCell(p.cell));
    auto* holder = go->AddComponent<EnemyPlaceHolder>();
    holder->entity = p.entity;
    holder->OnValidate();
  }

  // Without the shop only the fight button and the fade panel are filled in; the other LevelUi
  // pointers stay null and must not be used here.
  LevelUi ui = BuildLevelUi(false);
  auto* host = GameObject::Create("LevelBase")->AddComponent<LevelBase>();
  host->PanelLoader = ui.panelLoader;
  // This effect is registered by RegisterLevelScenes, which therefore has to run before this scene
  // is opened.
  host->createUnitEffect = engine::Resources::LoadPrefab(kCreateUnitEffect);
  auto* confetti = GameObject::Create("WinConfettiEffect");
  host->WinConfettiEffect = confetti->AddComponent<WinConfettiEffect>();


  auto* controller = GameObject::Create("GameController")->AddComponent<GameFakeController>();
  controller->unitsRoot = unitsRoot;
  controller->field = field;
  controller->fieldEnemy = enemies;
  controller->PlayerHealthBarManager = overlays.player;
  controller->EnemyHealthBarManager = overlays.enemy;
  controller->fightButton = ui.fight;
}

}  // namespace

void RegisterLevelFakeScene() {
  engine::SceneManager::RegisterScene("LevelFake", [](engine::Scene&) { BuildLevelFake(); });
}

}  // namespace content

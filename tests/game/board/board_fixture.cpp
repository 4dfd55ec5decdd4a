/*
 * Builds the scene that the board tests run in and drives it with injected touches. SetUp fills a
 * catalog with prefabs and stats, creates the controller, then the camera and the board, and links
 * board and controller to each other before the first frame. Put places units directly, while Drag
 * and DragToScreen move them by touch, frame by frame. Save rewrites the shared SaveGameData from
 * the cells, so a test can compare the board, the save and the controller's counters.
 */
#include "tests/game/board/board_fixture.h"

#include "content/pieces/board_piece.h"
#include "game/board/board_automation.h"
#include "game/save/data_manager.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"

using namespace engine;

Unit* FakeBattleController::CreateUnit(int level, Race race, const glm::vec3& position, const glm::vec3&, Team team,
                                       bool isMerge) {
  auto prefab = UnitManager::Instance()->GetUnit(level, race);
  // An unknown level or race gives nullptr and leaves no entry in created.
  if (!prefab) return nullptr;
  GameObject* go = Instantiate(prefab, position, glm::quat(1, 0, 0, 0));
  go->SetTag(ToString(team));
  go->SetLayer(LayerMask::NameToLayer("Unit"));
  // Only direct children get the layer here; deeper descendants keep theirs.
  for (auto* child : go->transform()->children()) child->gameObject()->SetLayer(LayerMask::NameToLayer("Unit"));
  auto* unit = go->GetComponent<Unit>();
  unit->level = level;
  unit->team = team;
  unit->stat = UnitManager::Instance()->GetUnitStat(level, race);
  created.push_back({level, race, isMerge});
  return unit;
}

// As the battle controller does: the saved layout is rebuilt from the occupied cells.
void FakeBattleController::Save() {
  ++saves;
  auto& units = DataManager::Instance().SaveGameData.Units;
  // Clearing first drops the entries of vacated cells: after a move from 2 to 8, key 2 is gone and
  // only key 8 is written.
  units.clear();
  for (auto& ref : field->placeableBoxes)
    if (Unit* unit = ref->unit()) units[ref->index] = UnitEntity(unit->level, unit->race);
}

void BoardTest::SetUp() {
  EngineTest::SetUp();
  {
    Engine::ConstructionScope scope;
    auto* catalogObject = GameObject::Create("UnitManager");
    catalog = catalogObject->AddComponent<UnitManager>();
    for (Race race : {Race::Ranger, Race::Melee}) {
      // Appending in level order puts the prefab and the stat of one level at the same index of
      // their lists.
      for (int level = 0; level < kLevels; ++level) {
        std::string name = ToString(race) + std::to_string(level);
        auto prefab = Resources::RegisterPrefab("BoardTest" + name, [race](GameObject& root) {
          auto* collider = root.AddComponent<BoxCollider>();
          // With a height of 1 and its centre at 0.5, the box spans y 0 to 1 above the root's
          // origin.
          collider->SetCenter({0.0f, 0.5f, 0.0f});
          collider->SetSize({0.8f, 1.0f, 0.8f});
          auto* unit = root.AddComponent<Unit>();
          unit->race = race;
          unit->hasCustomAI = true;
        });
        auto stat = std::make_shared<UnitStat>();
        stat->health = 100;
        (race == Race::Ranger ? catalog->RangerList : catalog->MeleeList).push_back(prefab);
        (race == Race::Ranger ? catalog->RangerStat : catalog->MeleeStat).push_back(stat);
      }
    }

    auto* controllerObject = GameObject::Create("GameController");
    controller = controllerObject->AddComponent<FakeBattleController>();
  }
  camera = BuildCamera();
  field = content::BuildBoard();
  // Both links must be set before the first frame, since Save follows field without a null check.
  field->gameController = controller;
  controller->field = field;
  Step();
}

Camera* BoardTest::BuildCamera() {
  Engine::ConstructionScope scope;
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0.0f, 9.0f, -3.5f});
  cameraObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
  return cameraObject->AddComponent<Camera>();
}

Unit* BoardTest::Put(int index, int level, Race race) {
  Unit* unit = controller->CreateUnit(level, race, CellPosition(index), glm::vec3(1.0f), Team::Player, false);
  field->GetPlaceableBox(index)->PlaceUnit(unit);
  // The entry is written directly rather than through Save, so the saves counter stays at zero
  // until the board itself asks for a save.
  DataManager::Instance().SaveGameData.Units[index] = UnitEntity(level, race);
  // Forgets the creation made above, so created holds just the units that the board requests
  // later.
  controller->created.clear();
  return unit;
}

std::map<int, std::string> BoardTest::Board() const {
  std::map<int, std::string> out;
  for (auto& ref : field->placeableBoxes) {
    PlaceBox* box = ref.Get();
    // A cell that is not placeable counts as occupied; if it has no unit it shows "?", so the
    // mismatch fails a layout comparison.
    if (box->placeable) continue;
    Unit* unit = box->unit();
    out[box->index] = unit ? std::string(unit->race == Race::Melee ? "M" : "R") + std::to_string(unit->level) : "?";
  }
  return out;
}

glm::vec2 BoardTest::ScreenOf(const glm::vec3& world) const {
  glm::vec3 p = camera->WorldToScreenPoint(world);
  return {p.x, p.y};
}

glm::vec3 BoardTest::CellPosition(int index) const {
  return field->placeableBoxes[static_cast<size_t>(index)]->transform()->position();
}

// Moves the finger in ten equal steps with one frame each: step 5 is half way and step 10 is
// exactly at end. The finger then rests there for five frames before it lifts.
void BoardTest::DragToScreen(int from, const glm::vec2& end) {
  glm::vec2 start = ScreenOf(CellPosition(from));
  InputInjector::TouchDown(start);
  Step();
  for (int i = 1; i <= 10; ++i) {
    InputInjector::TouchMove(start + (end - start) * (static_cast<float>(i) / 10.0f));
    Step();
  }
  Step(5);
  InputInjector::TouchUp(end);
  Step();
}

void BoardTest::Drag(int from, int to) {
  std::string error;
  // A failed ASSERT leaves only this helper, and the calling test runs on.
  ASSERT_TRUE(DragCell(*field, from, to, error)) << error;
}

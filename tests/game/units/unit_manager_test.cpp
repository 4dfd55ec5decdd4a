// The unit catalog: lookups at and past the ends of the lists, the merge rule, and the
// shipped content (every level of both races builds a unit sharing the catalog's record).
#include <gtest/gtest.h>

#include "content/units/unit_prefabs.h"
#include "game/config/const.h"
#include "game/units/unit.h"
#include "game/units/unit_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "tests/support/engine_fixture.h"

namespace {

// Fills a catalog with four melee and three ranger levels, each stat record at the same index as
// its template. The lengths differ on purpose, so a bound taken from the wrong race's list shows
// up in the tests. The templates build nothing, since the lookups compare just their identity.
class UnitManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    catalog = engine::GameObject::Create("Catalog")->AddComponent<UnitManager>();
    for (int i = 0; i < 4; ++i) {
      catalog->MeleeList.push_back(engine::Resources::RegisterPrefab("TestMelee" + std::to_string(i), [](engine::GameObject&) {}));
      catalog->MeleeStat.push_back(std::make_shared<UnitStat>());
    }
    for (int i = 0; i < 3; ++i) {
      catalog->RangerList.push_back(engine::Resources::RegisterPrefab("TestRanger" + std::to_string(i), [](engine::GameObject&) {}));
      catalog->RangerStat.push_back(std::make_shared<UnitStat>());
    }
  }
  UnitManager* catalog = nullptr;
};

// Valid levels run from 0 to the list length minus one: 3 is the last melee level and 4 is already
// outside. A level or race outside the lists gives null.
TEST_F(UnitManagerTest, LookupsStayInsideTheTemplateList) {
  EXPECT_EQ(UnitManager::Instance(), catalog);
  EXPECT_EQ(catalog->GetUnit(-1, Race::Melee), nullptr);
  EXPECT_EQ(catalog->GetUnit(4, Race::Melee), nullptr);
  EXPECT_EQ(catalog->GetUnit(3, Race::Melee), catalog->MeleeList[3]);
  EXPECT_EQ(catalog->GetUnit(0, static_cast<Race>(7)), nullptr);
  EXPECT_EQ(catalog->GetUnitStat(2, Race::Ranger), catalog->RangerStat[2]);
  EXPECT_EQ(catalog->GetUnitStat(3, Race::Ranger), nullptr);
  // A stat list longer than the template list is still bounded by the templates.
  catalog->RangerStat.push_back(std::make_shared<UnitStat>());
  // Index 3 now exists among the ranger stats, yet there are still three ranger templates, so the
  // answer stays null.
  EXPECT_EQ(catalog->GetUnitStat(3, Race::Ranger), nullptr);
}

// Two units merge when race and level are equal and a next level exists, so the level must lie
// between 0 and length - 2. With four melee templates level 2 still merges into 3; with three
// ranger templates the limit is already 1.
TEST_F(UnitManagerTest, MergeRule) {
  const struct {
    int level1;
    Race race1;
    int level2;
    Race race2;
    bool merges;
  } cases[] = {
      {0, Race::Melee, 0, Race::Melee, true},
      {2, Race::Melee, 2, Race::Melee, true},     // length - 2
      {3, Race::Melee, 3, Race::Melee, false},    // the highest level
      {1, Race::Ranger, 1, Race::Ranger, true},
      {2, Race::Ranger, 2, Race::Ranger, false},  // rangers have one level less here
      {1, Race::Melee, 1, Race::Ranger, false},   // races differ
      {1, Race::Melee, 2, Race::Melee, false},    // levels differ
      {-1, Race::Melee, -1, Race::Melee, false},
      {0, static_cast<Race>(5), 0, static_cast<Race>(5), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level1 << "/" << c.level2);
    EXPECT_EQ(catalog->CanMerge(c.level1, c.race1, c.level2, c.race2), c.merges);
  }
  // The overload that takes units answers false when there are none to compare.
  EXPECT_FALSE(catalog->CanMerge(nullptr, nullptr));
}

TEST_F(UnitManagerTest, MergedUnitIsOneLevelUpAndLogged) {
  // Level 1 gives index 1 + 1 = 2, the last ranger template.
  EXPECT_EQ(catalog->GetMergedUnit(1, Race::Ranger), catalog->RangerList[2]);
  EXPECT_TRUE(log->Has("Get merged unit for id 1, race Ranger"));
  EXPECT_EQ(catalog->GetMergedUnit(0, static_cast<Race>(9)), nullptr);
  EXPECT_TRUE(log->Has("Invalid race"));
  // Past the top: an error line instead of a crash.
  EXPECT_EQ(catalog->GetMergedUnit(3, Race::Melee), nullptr);
  // Level 3 would need index 3 + 1 = 4, one past the last melee template. GetMergedUnit does not
  // ask CanMerge's question silently: it logs and returns null.
  EXPECT_TRUE(log->Contains("out of range"));
}

TEST_F(UnitManagerTest, ShippedCatalogBuildsEveryLevel) {
  content::RegisterUnitPrefabs();
  // The fixture's small catalog exists as well, so the checks below go through this pointer and
  // not through UnitManager::Instance().
  auto* shipped = content::AddUnitCatalog(*engine::GameObject::Create("Shipped"));
  int unitLayer = engine::LayerMask::NameToLayer("Unit");
  for (Race race : {Race::Melee, Race::Ranger}) {
    ASSERT_EQ(shipped->LevelCount(race), CONST::MAX_UNIT_LEVEL);
    int previousStrength = 0;
    for (int level = 0; level < CONST::MAX_UNIT_LEVEL; ++level) {
      SCOPED_TRACE(testing::Message() << ToString(race) << " " << level);
      // A real copy is built from each template, because the parts checked below, such as the
      // collider and the tree, are looked at on a living unit rather than on the prefab.
      auto* unit = engine::InstantiateAs<Unit>(shipped->GetUnit(level, race));
      ASSERT_NE(unit, nullptr);
      EXPECT_EQ(unit->race, race);
      // Compares pointers: units of one level use one record, so a change to it through one unit
      // is seen by the others.
      EXPECT_EQ(unit->stat, shipped->GetUnitStat(level, race));  // shared, not copied
      EXPECT_GE(unit->stat->hitCount, 1);
      EXPECT_EQ(unit->gameObject()->layer(), unitLayer);
      EXPECT_NE(unit->collider(), nullptr);
      EXPECT_NE(unit->shootPosition, nullptr);
      EXPECT_NE(unit->AI, nullptr);
      // The tree must start disabled, so that a freshly built unit does not begin to act on its
      // own.
      EXPECT_FALSE(unit->AI->enabled());
      EXPECT_NE(unit->AIData, nullptr);
      ASSERT_NE(unit->avatar, nullptr);
      // A square portrait, painted from the figure: clear in the corner, opaque somewhere.
      const engine::Texture& portrait = *unit->avatar->texture;
      EXPECT_GE(portrait.width, 64);
      EXPECT_EQ(portrait.width, portrait.height);
      // Four bytes a pixel. The size is asserted because the checks after it index straight into
      // the pixels.
      ASSERT_EQ(portrait.pixels.size(), static_cast<size_t>(portrait.width * portrait.height * 4));
      EXPECT_EQ(portrait.pixels[3], 0);
      bool opaque = false;
      // Starts at 3 and moves by 4, which visits the alpha byte of each pixel; 255 is fully
      // opaque.
      for (size_t i = 3; i < portrait.pixels.size(); i += 4) opaque = opaque || portrait.pixels[i] == 255;
      EXPECT_TRUE(opaque);
      EXPECT_EQ(race == Race::Ranger, unit->projectile != nullptr);
      // Strength (health x damage per second) grows by about two each level.
      int strength = unit->stat->health * unit->stat->damage;
      // The first level of each race has nothing to be compared with, and the guard also keeps the
      // division away from zero. After a strength of 1000 the next level must lie between 1850 and
      // 2150.
      if (previousStrength > 0) {
        EXPECT_NEAR(static_cast<double>(strength) / previousStrength, 2.0, 0.15);
      }
      previousStrength = strength;
    }
  }
  // Bosses are loaded by prefab name and not through the catalog, so they are checked apart.
  for (const char* boss : content::kBossPrefabNames) {
    SCOPED_TRACE(boss);
    auto* unit = engine::InstantiateAs<Unit>(engine::Resources::LoadPrefab(boss));
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(unit->collider(), nullptr);
  }
}

}  // namespace

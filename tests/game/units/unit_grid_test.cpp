// The nearest-enemy grid must give exactly what a scan of the team list gives (nearest
// living member, the first in list order among equally near ones) while units move, die,
// leave the list, are moved with their parent or are destroyed between searches.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>

#include <glm/gtx/norm.hpp>

#include "game/units/unit_grid.h"
#include "tests/support/unit_fixture.h"

namespace {
using namespace engine;

// The rule as a plain scan of the list.
Unit* Scan(const UnitList& list, const glm::vec3& from) {
  Unit* best = nullptr;
  float bestDistance = 0;
  for (Unit* u : list) {
    if (!u || u->CurrentHealth() <= 0) continue;
    float d = glm::distance2(from, u->transform()->position());
    if (!best || d < bestDistance) best = u, bestDistance = d;
  }
  return best;
}

class UnitGridTest : public UnitFixture {
 protected:
  Unit* Enemy(glm::vec3 at, Transform* parent = nullptr) {
    Unit* u = MakeUnit("E" + std::to_string(serial++), Team::Enemy, Race::Melee, at, Stat(10, 1));
    if (parent) u->transform()->SetParent(parent);
    return u;
  }
  int serial = 0;
};

TEST_F(UnitGridTest, AgreesWithAScanWhileTheArmyMovesDiesAndChanges) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> coord(-30.0f, 30.0f);
  std::uniform_int_distribution<int> pick(0, 1 << 20);
  GameObject* formation = GameObject::Create("Formation");
  GameObject* wing = GameObject::Create("Wing");  // moved under the formation and out again
  UnitList list;
  for (int i = 0; i < 60; ++i) {
    // Whole-number places on a coarse lattice make equal distances (ties) common.
    glm::vec3 at(std::round(coord(rng) / 4) * 4, 0, std::round(coord(rng) / 4) * 4);
    list.push_back(Enemy(at, i % 3 == 0 ? formation->transform() : nullptr));
  }
  Step();
  UnitGrid& grid = UnitGrid::Get();
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    Unit* some = list[pick(rng) % list.size()];
    switch (pick(rng) % 9) {
      case 0: some->transform()->SetPosition({coord(rng), 0, coord(rng)}); break;  // a walk or a jump
      case 1: some->SetCurrentHealth(0); break;                                     // died, still listed
      case 2: std::erase(list, some); break;                                        // taken off the list
      case 3: formation->transform()->Translate({coord(rng) / 10, 0, coord(rng) / 10}); break;  // the parent moves
      case 4: list.push_back(Enemy({coord(rng), 0, coord(rng)})); break;            // a newcomer
      case 5:                                                                       // gone for good
        std::erase(list, some);
        DestroyImmediate(some->gameObject());
        break;
      case 6: some->transform()->SetParent(pick(rng) % 2 ? wing->transform() : nullptr); break;  // joins or leaves
      case 7: wing->transform()->SetParent(pick(rng) % 2 ? formation->transform() : nullptr); break;
      case 8: wing->transform()->Translate({coord(rng) / 10, 0, coord(rng) / 10}); break;
    }
    if (list.empty()) list.push_back(Enemy({0, 0, 0}));
    for (int q = 0; q < 5; ++q) {
      glm::vec3 from(std::round(coord(rng) / 4) * 4, 0, std::round(coord(rng) / 4) * 4);
      ASSERT_EQ(grid.Nearest(list, from), Scan(list, from)) << from.x << "," << from.z;
    }
  }
}

TEST_F(UnitGridTest, FarApartUnitsAndTwoListsAreFound) {
  UnitList near{Enemy({0, 0, 1}), Enemy({0, 0, -1})};
  UnitList far{Enemy({500, 0, 500}), Enemy({-400, 0, 0})};
  Step();
  UnitGrid& grid = UnitGrid::Get();
  EXPECT_EQ(grid.Nearest(near, {0, 0, 0}), near[0]);  // a tie: the first in list order
  EXPECT_EQ(grid.Nearest(far, {0, 0, 0}), far[1]);
  far[1]->SetCurrentHealth(0);
  EXPECT_EQ(grid.Nearest(far, {0, 0, 0}), far[0]);
  far[0]->SetCurrentHealth(0);
  EXPECT_EQ(grid.Nearest(far, {0, 0, 0}), nullptr);
  EXPECT_EQ(grid.Nearest(UnitList{}, {0, 0, 0}), nullptr);
}

// A unit put under a new parent (or its parent under another) goes on following it, with
// the team list unchanged in between.
TEST_F(UnitGridTest, UnitsFollowParentsTheyWereMovedUnder) {
  UnitList list{Enemy({0, 0, 5}), Enemy({0, 0, 9})};
  GameObject* wing = GameObject::Create("Wing");
  GameObject* army = GameObject::Create("Army");
  Step();
  UnitGrid& grid = UnitGrid::Get();
  ASSERT_EQ(grid.Nearest(list, {0, 0, 0}), list[0]);
  list[1]->transform()->SetParent(wing->transform());
  EXPECT_EQ(grid.Nearest(list, {0, 0, 0}), list[0]);
  wing->transform()->SetPosition({0, 0, -6});  // the unit in the wing is at z = 3 now
  EXPECT_EQ(grid.Nearest(list, {0, 0, 0}), list[1]);
  wing->transform()->SetParent(army->transform());
  EXPECT_EQ(grid.Nearest(list, {0, 0, 0}), list[1]);
  army->transform()->SetPosition({0, 0, 10});  // and now at z = 13
  EXPECT_EQ(grid.Nearest(list, {0, 0, 0}), list[0]);
  EXPECT_EQ(grid.Nearest(list, {0, 0, 14}), list[1]);
}

// A long narrow army (rows of five, as fights line up) searched from beyond its ends,
// beside it and from inside it: the rings start where the army's cells begin.
TEST_F(UnitGridTest, ALongColumnIsSearchedFromAnywhere) {
  UnitList column;
  for (int i = 0; i < 200; ++i) column.push_back(Enemy({static_cast<float>(i % 5 - 2), 0, 3.0f + (i / 5) * 1.5f}));
  for (int i = 0; i < 200; i += 7) column[i]->SetCurrentHealth(0);  // gaps of the fallen
  Step();
  UnitGrid& grid = UnitGrid::Get();
  const glm::vec3 from[] = {{0, 0, -100}, {1.5f, 0, -3}, {0, 0, 200}, {-40, 0, 30}, {60, 0, 61},
                            {0.5f, 0, 30.2f}, {-2, 0, 3}, {3e9f, 0, -3e9f}};
  for (const glm::vec3& f : from) EXPECT_EQ(grid.Nearest(column, f), Scan(column, f)) << f.x << "," << f.z;
}

// Each level's fight searches new team lists; once their units are gone, so are their grids
// (a thousand levels must not leave two thousand grids behind).
TEST_F(UnitGridTest, GridsOfListsWhoseUnitsAreAllGoneAreDropped) {
  UnitGrid& grid = UnitGrid::Get();
  size_t before = grid.GridCount();
  for (int level = 0; level < 5; ++level) {
    auto lists = std::make_unique<std::pair<UnitList, UnitList>>();
    lists->first = {Enemy({0, 0, 1}), Enemy({0, 0, 3})};
    lists->second = {Enemy({2, 0, 0})};
    Step();
    EXPECT_EQ(grid.Nearest(lists->first, {0, 0, 0}), lists->first[0]);
    EXPECT_EQ(grid.Nearest(lists->second, {0, 0, 0}), lists->second[0]);
    EXPECT_EQ(grid.GridCount(), before + 2);
    for (Unit* u : lists->first) Destroy(u->gameObject());
    for (Unit* u : lists->second) Destroy(u->gameObject());
    Step();
    EXPECT_EQ(grid.GridCount(), before) << "level " << level;
  }
  // A list that outlives its units' grid is searched afresh.
  UnitList again{Enemy({0, 0, 7})};
  Step();
  EXPECT_EQ(grid.Nearest(again, {0, 0, 0}), again[0]);
}

}  // namespace

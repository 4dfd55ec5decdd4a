// PointerTable against std::unordered_map under a long random run of insertions, look-ups
// and erasures (erasing moves entries of the same run back: each must stay reachable).
#include <random>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/pointer_table.h"

namespace {

TEST(PointerTableTest, AgreesWithAMapThroughInsertionsAndErasures) {
  // Keys from one array: neighbouring addresses, as objects of one kind often have.
  std::vector<int> objects(600);
  std::mt19937 rng(5);
  std::uniform_int_distribution<size_t> pick(0, objects.size() - 1);
  std::uniform_int_distribution<int> op(0, 9);
  engine::PointerTable<int, int> table;
  std::unordered_map<const int*, int> want;
  for (int step = 0; step < 60000; ++step) {
    const int* key = &objects[pick(rng)];
    int o = op(rng);
    if (o < 4) {
      auto [value, added] = table.TryEmplace(key, step);
      auto [it, wanted] = want.try_emplace(key, step);
      ASSERT_EQ(added, wanted);
      ASSERT_EQ(*value, it->second);
    } else if (o < 7) {
      table.Erase(key);
      want.erase(key);
    } else {
      const int* value = table.Find(key);
      auto it = want.find(key);
      ASSERT_EQ(value != nullptr, it != want.end());
      if (value) ASSERT_EQ(*value, it->second);
    }
    ASSERT_EQ(table.Size(), want.size());
    if (step % 20000 == 19999) {
      for (const int& object : objects) {
        auto it = want.find(&object);
        const int* value = table.Find(&object);
        ASSERT_EQ(value != nullptr, it != want.end());
        if (value) ASSERT_EQ(*value, it->second);
      }
    }
  }
  table.Clear();
  EXPECT_TRUE(table.Empty());
  EXPECT_EQ(table.Find(&objects[0]), nullptr);
}

}  // namespace

// The synthesised sounds are found by resource path and are real, audible PCM.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/engine/resources.h"

namespace {

TEST(GeneratedSoundsTest, EverySoundIsAnAudibleWav) {
  const char* names[] = {"Bg", "Click", "Win", "Lose", "FortuneWheel", "CoinCollect",
                         "PurchaseHuman", "PurchaseDino", "Merge", "LuckyReward", "HeroUnlock"};
  for (const char* name : names) {
    auto file = engine::Resources::ResolveFile(std::string("Audios/") + name, {".wav"});
    ASSERT_TRUE(file) << name;
    std::ifstream in(*file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 44u) << name;
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0) << name;
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVE", 4), 0) << name;
    int peak = 0;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
      int16_t v;
      std::memcpy(&v, bytes.data() + i, 2);
      peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    EXPECT_GT(peak, 3000) << name;  // not silence
  }
}

TEST(GeneratedSoundsTest, PathsCannotLeaveTheAssetFolders) {
  EXPECT_FALSE(engine::Resources::ResolveFile("../CMakeLists", {".txt"}));
  EXPECT_FALSE(engine::Resources::ResolveFile("/etc/passwd"));
}

}  // namespace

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

namespace {

std::vector<float> ReadMono(const std::string& name) {
  auto file = engine::Resources::ResolveFile("Audios/" + name, {".wav"});
  if (!file) return {};
  std::ifstream in(*file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<float> out;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
    int16_t v;
    std::memcpy(&v, bytes.data() + i, 2);
    out.push_back(static_cast<float>(v) / 32768.0f);
  }
  return out;
}

// Zero crossings per second between two times: rises and falls with the pitch.
double CrossingRate(const std::vector<float>& s, double from, double to) {
  size_t a = static_cast<size_t>(from * 44100), b = std::min(s.size(), static_cast<size_t>(to * 44100));
  int n = 0;
  for (size_t i = a + 1; i < b; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n / (to - from);
}

TEST(GeneratedSoundsTest, MusicLoopsWithoutAClick) {
  auto s = ReadMono("Bg");
  ASSERT_GT(s.size(), 44100u * 10);
  // The jump from the last sample to the first is no bigger than the music's own steps.
  float largestStep = 0;
  for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  EXPECT_LT(std::abs(s.front() - s.back()), largestStep * 0.5f);
  EXPECT_LT(std::abs(s.front()), 0.05f);
  // And it plays all the way: no silent stretch of a second anywhere in it.
  for (size_t at = 0; at + 44100 <= s.size(); at += 22050) {
    float peak = 0;
    for (size_t i = at; i < at + 44100; ++i) peak = std::max(peak, std::abs(s[i]));
    EXPECT_GT(peak, 0.1f) << "silent near " << at / 44100.0 << " s";
  }
}

TEST(GeneratedSoundsTest, StingsMoveTheRightWay) {
  auto coin = ReadMono("CoinCollect");
  EXPECT_GT(CrossingRate(coin, 0.09, 0.25), CrossingRate(coin, 0.005, 0.065));  // "ba-ding" goes up
  auto lose = ReadMono("Lose");
  EXPECT_LT(CrossingRate(lose, 1.2, 1.8), CrossingRate(lose, 0.05, 0.25));  // the sad trombone goes down
  auto wheel = ReadMono("FortuneWheel");
  // Ticks, not a tone: loud at each peg, quiet between.
  float between = 0;
  for (size_t i = static_cast<size_t>(0.05 * 44100); i < static_cast<size_t>(0.075 * 44100); ++i)
    between = std::max(between, std::abs(wheel[i]));
  EXPECT_LT(between, 0.05f);
}

}  // namespace

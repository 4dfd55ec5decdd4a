// The controller base and the shared helpers: money format, chunks, callbacks,
// the main-controller cache, delayed calls and number counters.
#include <gtest/gtest.h>

#include "game/save/save_game_data.h"
#include "game/save/setting_data.h"
#include "game/save/user_data.h"
#include "shell/base_controller.h"
#include "shell/call_after_delay.h"
#include "shell/main_controller.h"
#include "shell/my_func.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;
using Json = nlohmann::ordered_json;

// Digits past the first decimal are cut, not rounded: 1999 gives 1.9K rather than 2.0K, and 999999
// stays at 999.9K instead of reaching the next suffix. B is the largest suffix here, so larger
// amounts grow in front of it with a thousands separator, as in 1,234.5B. The sign is kept, and
// below 1000 in size the number prints plain.
TEST(FormatMoneyTest, ShortFormsTruncateToOneDecimal) {
  struct Case { int64_t n; const char* text; };
  const Case cases[] = {
      {0, "0"}, {999, "999"}, {-999, "-999"}, {1000, "1.0K"}, {1500, "1.5K"}, {1999, "1.9K"},
      {12345, "12.3K"}, {-2500, "-2.5K"}, {999999, "999.9K"}, {1000000, "1.0M"}, {2750000, "2.7M"},
      {1000000000, "1.0B"}, {5000000000, "5.0B"}, {1234500000000, "1,234.5B"},
  };
  for (auto& c : cases) EXPECT_EQ(MyFunc::FormatMoney(c.n), c.text) << c.n;
}

// Five items in chunks of two give sizes 2, 2 and 1. The size is asserted first because the checks
// below index chunk 2. Empty input gives no chunks at all, not one empty chunk.
TEST(MyFuncTest, SplitKeepsTheRemainderInTheLastChunk) {
  auto chunks = MyFunc::Split<int>({1, 2, 3, 4, 5}, 2);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0], (std::vector<int>{1, 2}));
  EXPECT_EQ(chunks[2], (std::vector<int>{5}));
  EXPECT_TRUE(MyFunc::Split<int>({}, 2).empty());
}

// An empty function, a null list and a null entry inside a list must all be skipped without a
// call.
TEST(MyFuncTest, InvokeActionIsNullSafeAndKeepsOrder) {
  BaseController::InvokeAction(std::function<void()>());
  // The cast gives the null a type, so that the overload taking a list of callbacks is the one
  // chosen.
  BaseController::InvokeAction(static_cast<const std::vector<std::function<void()>>*>(nullptr));
  std::vector<int> order;
  // The empty entry sits between two real ones, so the result shows that it is stepped over and
  // does not end the walk: 2, then 2 * 10 = 20.
  std::vector<std::function<void(int)>> list = {[&](int v) { order.push_back(v); }, nullptr,
                                                [&](int v) { order.push_back(v * 10); }};
  BaseController::InvokeAction<int>(&list, 2);
  EXPECT_EQ(order, (std::vector<int>{2, 20}));
}

class ShellTest : public EngineTest {};

// The last three arguments are the greatest distance from the centre on each axis, to either side.
// The draw is random, so 200 rounds are checked. An extent of 0 must return the centre value
// exactly, which is why y is compared for equality.
TEST_F(ShellTest, RandomPositionStaysWithinItsBox) {
  for (int i = 0; i < 200; ++i) {
    auto p = MyFunc::GetRandomPosition({10, 0, -5}, 1, 0, 2);
    EXPECT_LE(std::abs(p.x - 10), 1.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_LE(std::abs(p.z + 5), 2.0f);
  }
  // With a single entry the pick is certain, so a random choice can be checked by value.
  EXPECT_EQ(MyFunc::RandomValue({"only"}), "only");
}

// The lookup keeps the controller it found. Once that object is destroyed the kept pointer must
// not be handed out again, and the next lookup has to find the new controller.
TEST_F(ShellTest, MainControllerCacheIsLookedUpAgainAfterDestroy) {
  EXPECT_EQ(BaseController::MainController(), nullptr);
  auto* first = GameObject::Create("Main")->AddComponent<MainController>();
  EXPECT_EQ(BaseController::MainController(), first);
  // No frame is stepped between this and the next lookup, so the cache has to notice the
  // destruction at once.
  Destroy(first->gameObject());
  auto* second = GameObject::Create("Main2")->AddComponent<MainController>();
  EXPECT_EQ(BaseController::MainController(), second);
}

TEST_F(ShellTest, DestroyFlagFollowsTheObject) {
  auto* c = GameObject::Create("C")->AddComponent<MainController>();
  EXPECT_FALSE(c->IsDestroyed);
  // The result lives outside the watcher because the watcher is destroyed together with the object
  // it sits on.
  bool flagSeen = false;
  // Reads the controller's flag from inside the teardown. The flag must already be set when
  // OnDestroy of another component on the same object runs, so that code reached during
  // destruction can test it.
  struct Watcher : Behaviour {
    MainController* watched = nullptr;
    bool* seen = nullptr;
    void OnDestroy() override { *seen = watched->IsDestroyed; }
  };
  auto* w = c->gameObject()->AddComponent<Watcher>();
  w->watched = c;
  w->seen = &flagSeen;
  Destroy(c->gameObject());
  EXPECT_TRUE(flagSeen);
}

TEST_F(ShellTest, CallAfterDelayRunsOnceOnGameTimeAndRemovesItself) {
  int calls = 0;
  CallAfterDelay::Create(0.5f, [&] { ++calls; });
  // With the time scale at 0 a second of frames adds no game time, so the 0.5 s delay does not
  // advance. After the scale returns to 1, 0.6 s is enough to pass it.
  Time::SetTimeScale(0);
  RunSeconds(1.0);
  EXPECT_EQ(calls, 0);
  Time::SetTimeScale(1);
  RunSeconds(0.6);
  EXPECT_EQ(calls, 1);
  RunSeconds(1.0);
  EXPECT_EQ(calls, 1);
  // The helper object finds its end by itself: after the call no object of that name may remain in
  // the scene.
  EXPECT_EQ(GameObject::Find("CallAfterDelay"), nullptr);
}

TEST_F(ShellTest, CallAfterDelayOfZeroRunsOnTheNextFrame) {
  int calls = 0;
  CallAfterDelay::Create(0.0f, [&] { ++calls; });
  // Even a zero delay does not call back from inside Create, so the caller can finish its own work
  // before the callback runs.
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(ShellTest, TweenNumberWaitsHalfASecondThenCountsToTheEnd) {
  std::string label;
  // The text is delivered through the callback. Nothing arrives in the first 0.4 s, a prefixed
  // number is there at 0.7 s, and at 1.2 s the end value stands in the short money form: 2000
  // becomes +2.0K.
  MyFunc::TweenNumber(0, 2000, [&](const std::string& t) { label = t; }, "+", 0.5f);
  RunSeconds(0.4);
  EXPECT_EQ(label, "");
  RunSeconds(0.3);
  EXPECT_NE(label, "");
  EXPECT_EQ(label.substr(0, 1), "+");
  RunSeconds(0.5);
  EXPECT_EQ(label, "+2.0K");
}

TEST_F(ShellTest, CloneObjectCopiesThroughJson) {
  std::map<std::string, std::map<std::string, int>> nested = {{"a", {{"x", 1}, {"y", 2}}}, {"b", {{"z", 3}}}};
  std::vector<int> seen;
  // The walk goes down through both map levels to the plain values and follows key order: a.x,
  // a.y, then b.z.
  BaseController::ForEach(nested, [&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  auto copy = BaseController::CloneObject(nested);
  EXPECT_EQ(copy, nested);
  EXPECT_EQ(BaseController::SerializeObject(std::vector<int>{1, 2}), "[1,2]");
}

// The player records copy through the stores' own writer and reader: the text is the one
// the preferences hold, and a clone reads back to the same text.
TEST_F(ShellTest, SerializeAndCloneTheStoredRecords) {
  // All three readers report into this one list, so a single check shows that each record was read
  // without complaint.
  std::vector<std::string> problems;
  UserData user = UserData::FromJson(Json::parse(R"({"CurrentLevel":7,"Gem":5000000000,"IsFirstOpen":false})"), problems);
  SettingData settings = SettingData::FromJson(Json::parse(R"({"HasRate":true,"Music":false})"), problems);
  SaveGameData save = SaveGameData::FromJson(
      Json::parse(R"({"NumLevelCompleted":3,"LastOfflineDateTime":"2026-12-26T21:30:20.1234567+01:00",)"
                  R"("tutorialComplete":[1,2],"Units":{"2":{"level":0,"race":1},"4":{"level":3,"race":0}}})"),
      problems);
  ASSERT_TRUE(problems.empty());
  EXPECT_EQ(BaseController::SerializeObject(user), user.ToJson().dump());
  EXPECT_EQ(BaseController::SerializeObject(settings), settings.ToJson().dump());
  EXPECT_EQ(BaseController::SerializeObject(save), save.ToJson().dump());
  // The race is written as its number, not its name: Melee is 1 here, and Ranger is 0.
  EXPECT_EQ(BaseController::SerializeObject(UnitEntity(3, Race::Melee)), R"({"level":3,"race":1})");

  bool saved = false;
  // The handler is set on the original before cloning. If the copy took it along, changing the
  // copy's gems would set the flag.
  user.OnValueChanged = [&] { saved = true; };
  UserData userCopy = BaseController::CloneObject(user);
  EXPECT_EQ(userCopy.Gem(), 5000000000LL);
  EXPECT_EQ(BaseController::SerializeObject(userCopy), BaseController::SerializeObject(user));
  userCopy.SetGem(1);
  EXPECT_FALSE(saved) << "a copy carries no change handler";
  EXPECT_EQ(user.Gem(), 5000000000LL);
  EXPECT_EQ(BaseController::SerializeObject(BaseController::CloneObject(settings)), BaseController::SerializeObject(settings));
  SaveGameData saveCopy = BaseController::CloneObject(save);
  EXPECT_EQ(BaseController::SerializeObject(saveCopy), BaseController::SerializeObject(save));
  // Unit keys are strings in the JSON and integers in the record, so the text key 4 has to come
  // back as the number 4.
  EXPECT_EQ(saveCopy.Units.at(4), UnitEntity(3, Race::Ranger));
  EXPECT_EQ(BaseController::CloneObject(UnitEntity(2, Race::Melee)), UnitEntity(2, Race::Melee));
}

TEST_F(ShellTest, RemoveAllChildrenAndChangeLayers) {
  auto* parent = GameObject::Create("P");
  for (int i = 0; i < 3; ++i) GameObject::Create("c", parent->transform());
  // The layer is set on the parent alone and must reach its children; the last of the three is
  // looked at.
  MyFunc::ChangeLayers(parent, 8);
  EXPECT_EQ(parent->transform()->GetChild(2)->gameObject()->layer(), 8);
  // The child count is read without stepping a frame, so the children have to leave the parent
  // within this call.
  BaseController::RemoveAllChildren(parent->transform());
  EXPECT_EQ(parent->transform()->childCount(), 0);
}

}  // namespace

#include "platform/image/image_codec.h"

namespace {

TEST_F(ShellTest, LoadSpriteDecodesAnAssetAndMissingGivesNothing) {
  engine::Texture t;
  t.width = 2;
  t.height = 3;
  // Four bytes for each pixel, so 2 x 3 pixels need 24. Width and height differ so that a swap of
  // the two would show after loading.
  t.pixels.assign(2 * 3 * 4, 200);
  ASSERT_TRUE(engine::SavePng(t, (dataDir.path() / "Gem.png").string()));
  // The asset is found by its name without the extension, and only below a registered root, so the
  // root is added before the load.
  engine::Resources::AddSearchRoot(dataDir.path());
  auto sprite = BaseController::LoadSprite("Gem");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture->width, 2);
  EXPECT_EQ(sprite->texture->height, 3);
  EXPECT_EQ(BaseController::LoadSprite("NoSuchSprite"), nullptr);
}

TEST(InvokeActionTest, UiEventListenersRunAndNullIsSafe) {
  engine::UnityEvent<> ev;
  int calls = 0;
  ev.AddListener([&] { ++calls; });
  ev.AddListener([&] { ++calls; });
  BaseController::InvokeAction(&ev);
  // A typed null picks the event overload. It must add no call, which leaves the count at the two
  // listeners.
  BaseController::InvokeAction(static_cast<const engine::UnityEvent<>*>(nullptr));
  EXPECT_EQ(calls, 2);
}

}  // namespace

/*
 * Pins down how the profile, setting and progress records are stored in PlayerPrefs and read back.
 * A test puts record texts under their keys first, then calls DataManager::Instance(), which loads
 * them and writes them back at once. Changing a profile or setting value stores its record and
 * then runs the callbacks, whereas progress waits for SaveGame(). Text that cannot be read is kept
 * under a backup key. After Restart(), the next Instance() loads from the preferences again.
 */
#include <cstdlib>
#include <ctime>

#include "game/save/data_manager.h"
#include "platform/engine/prefs.h"
#include "tests/support/engine_fixture.h"

using engine::PlayerPrefs;
using Json = nlohmann::ordered_json;

namespace {

// Local time fixed one hour ahead of universal time, so stored offsets read back as written.
class FixedZone {
 public:
  // POSIX writes the offset as the time to add to local time to reach UTC, so a zone one hour
  // ahead has -01:00.
  explicit FixedZone(const char* tz) {
    // The old value is copied at once, since setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("TZ")) _old = old;
    setenv("TZ", tz, 1);
    // tzset makes the C library take up the changed variable; conversions such as localtime_r need
    // not reread it themselves.
    tzset();
  }
  ~FixedZone() {
    if (_old.empty()) unsetenv("TZ"); else setenv("TZ", _old.c_str(), 1);
    tzset();
  }

 private:
  std::string _old;
};

class DataManagerTest : public testing_support::EngineTest {
 protected:
  // Parses the stored text, not the live object, so it shows what a restart would find; malformed
  // text ends the test with an exception.
  Json Stored(const char* key) { return Json::parse(PlayerPrefs::GetString(key)); }
};

}  // namespace

TEST_F(DataManagerTest, FirstStartStoresAllThreeNewRecords) {
  ASSERT_FALSE(PlayerPrefs::HasKey("UserData"));
  DataManager::Instance();
  ASSERT_TRUE(PlayerPrefs::HasKey("UserData"));
  ASSERT_TRUE(PlayerPrefs::HasKey("SettingData"));
  ASSERT_TRUE(PlayerPrefs::HasKey("SaveGameData"));
  EXPECT_EQ(PlayerPrefs::GetString("UserData"),
            R"({"CurrentLevel":0,"Gem":0,"Key":0,"IsFirstOpen":true,"ReceiveFirstOpenGem":false,)"
            R"("IsFirstTimePlaying":true,"IsShowIntro":false,"IsAcceptGDPR":false,"IsReceiveFreeSkin":false})");
  EXPECT_EQ(PlayerPrefs::GetString("SettingData"),
            R"({"HasRate":false,"Sound":true,"Music":true,"Notification":true,"Vibration":false})");
  // Compared as text, so member order is fixed as well as the creation values, among them
  // beastOwned 1 and the two unlocked lists holding 0.
  EXPECT_EQ(PlayerPrefs::GetString("SaveGameData"),
            R"({"NumLevelCompleted":0,"NumVideoAdView":0,"NumInterAdView":0,"UserActiveSession":0,)"
            R"("UserActiveDay":0,"LastActiveDateTime":"0001-01-01T00:00:00","LastOfflineDateTime":"0001-01-01T00:00:00",)"
            R"("tutorialComplete":[],"justDefeated":false,"humanOwned":0,"beastOwned":1,"lastFreeUnitLevel":0,)"
            R"("defeatTimes":0,"receiveFreeSpin":false,"humanUnlocked":[0],"beastUnlocked":[0],"bossPopupClosed":[],"Units":{}})");
  EXPECT_FALSE(log->Contains("User Data: "));  // nothing was stored to show
}

TEST_F(DataManagerTest, RecordWrittenBeforeAFieldExistedKeepsItsCreationValue) {
  // Fields absent from the text must not turn into zero or false: beastOwned stays 1 and
  // IsFirstTimePlaying stays true.
  PlayerPrefs::SetString("UserData", R"({"CurrentLevel":7,"Gem":120,"IsFirstOpen":false,"Retired":1})");
  PlayerPrefs::SetString("SaveGameData", R"({"NumLevelCompleted":6})");
  auto& dm = DataManager::Instance();
  EXPECT_TRUE(log->Has(R"(User Data: {"CurrentLevel":7,"Gem":120,"IsFirstOpen":false,"Retired":1})"));
  EXPECT_EQ(dm.UserData.CurrentLevel(), 7);
  EXPECT_FALSE(dm.UserData.IsFirstOpen());
  EXPECT_TRUE(dm.UserData.IsFirstTimePlaying());
  EXPECT_EQ(dm.SaveGameData.beastOwned, 1);
  EXPECT_EQ(dm.SaveGameData.beastUnlocked, std::vector<int32_t>{0});
  // Written back whole right after loading; the unknown member is dropped.
  EXPECT_EQ(Stored("UserData")["IsFirstTimePlaying"], true);
  EXPECT_FALSE(Stored("UserData").contains("Retired"));
  EXPECT_EQ(Stored("SaveGameData")["NumLevelCompleted"], 6);
}

TEST_F(DataManagerTest, KnownStoredTextsSaveBackByteIdentical) {
  FixedZone zone("MBT-01:00");
  const std::string user =
      R"({"CurrentLevel":12,"Gem":5000000000,"Key":3,"IsFirstOpen":false,"ReceiveFirstOpenGem":true,)"
      R"("IsFirstTimePlaying":false,"IsShowIntro":true,"IsAcceptGDPR":true,"IsReceiveFreeSkin":false})";
  const std::string setting = R"({"HasRate":true,"Sound":false,"Music":true,"Notification":false,"Vibration":true})";
  // Units are written in numeric slot order, 2, 4, 11; sorting the keys as text would put 11
  // first. The seven fraction digits are steps of 100 ns, and the +01:00 offset comes back
  // unchanged because the local zone is fixed to it.
  const std::string save =
      R"({"NumLevelCompleted":11,"NumVideoAdView":4,"NumInterAdView":9,"UserActiveSession":2,"UserActiveDay":1,)"
      R"("LastActiveDateTime":"0001-01-01T00:00:00","LastOfflineDateTime":"2026-12-26T21:30:20.1234567+01:00",)"
      R"("tutorialComplete":[1,2],"justDefeated":true,"humanOwned":5,"beastOwned":8,"lastFreeUnitLevel":10,)"
      R"("defeatTimes":2,"receiveFreeSpin":true,"humanUnlocked":[0,1,2],"beastUnlocked":[0,3],"bossPopupClosed":[10],)"
      R"("Units":{"2":{"level":3,"race":1},"4":{"level":0,"race":0},"11":{"level":2,"race":0}}})";
  PlayerPrefs::SetString("UserData", user);
  PlayerPrefs::SetString("SettingData", setting);
  PlayerPrefs::SetString("SaveGameData", save);
  auto& dm = DataManager::Instance();
  EXPECT_EQ(dm.UserData.Gem(), 5000000000LL);
  EXPECT_EQ(dm.SaveGameData.Units.at(11), UnitEntity(2, Race::Ranger));
  // Loading writes each record back, so these comparisons need no save call.
  EXPECT_EQ(PlayerPrefs::GetString("UserData"), user);
  EXPECT_EQ(PlayerPrefs::GetString("SettingData"), setting);
  EXPECT_EQ(PlayerPrefs::GetString("SaveGameData"), save);
  EXPECT_FALSE(PlayerPrefs::HasKey("SaveGameData.unreadable"));
}

TEST_F(DataManagerTest, GemBeyond32BitsSurvivesARestart) {
  DataManager::Instance().UserData.SetGem(5'000'000'000LL);
  // No save call comes before this, because SetGem stores the profile itself. A signed 32-bit
  // field would end at 2,147,483,647 and lose the value.
  Restart();
  EXPECT_EQ(DataManager::Instance().UserData.Gem(), 5'000'000'000LL);
}

TEST_F(DataManagerTest, ProfileIsStoredOnEveryChangeAndCallbacksRunAfter) {
  auto& dm = DataManager::Instance();
  std::vector<std::string> seen;
  // This callback reads the stored record, so "a4" shows that storing came before the callbacks;
  // "b" in second place shows that they run in registration order.
  dm.OnUserChangeCallback.push_back([&] { seen.push_back("a" + Stored("UserData")["CurrentLevel"].dump()); });
  dm.OnUserChangeCallback.push_back([&] { seen.push_back("b"); });
  dm.UserData.SetCurrentLevel(4);
  EXPECT_EQ(seen, (std::vector<std::string>{"a4", "b"}));
}

TEST_F(DataManagerTest, SettingCallbacksRunAfterTheNewValueIsStored) {
  auto& dm = DataManager::Instance();
  // Lines logged at startup are dropped so that the count below covers this change alone.
  log->Clear();
  // Starts as true so that a callback that does not run, or runs before storing, fails the check.
  bool storedSound = true;
  int calls = 0;
  dm.OnSettingChangeCallback.push_back([&] {
    storedSound = Stored("SettingData")["Sound"].get<bool>();
    ++calls;
  });
  dm.SettingData.SetSound(false);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(storedSound);
  EXPECT_EQ(log->Count("Save Setting"), 1);
}

TEST_F(DataManagerTest, ProgressIsStoredOnlyWhenSaved) {
  auto& dm = DataManager::Instance();
  dm.SaveGameData.Units[0] = UnitEntity(1, Race::Melee);
  dm.SaveGameData.NumLevelCompleted = 3;
  // Changing the fields touches memory only, so the text from startup is still the stored one.
  EXPECT_EQ(Stored("SaveGameData")["NumLevelCompleted"], 0);
  dm.SaveGame();
  EXPECT_EQ(Stored("SaveGameData")["NumLevelCompleted"], 3);
  EXPECT_EQ(Stored("SaveGameData")["Units"].dump(), R"({"0":{"level":1,"race":1}})");
  ::SaveGameData replacement;
  replacement.defeatTimes = 4;
  dm.SaveGame(replacement);
  EXPECT_EQ(dm.SaveGameData.defeatTimes, 4);
  EXPECT_EQ(Stored("SaveGameData")["defeatTimes"], 4);
}

TEST_F(DataManagerTest, UnreadableRecordIsKeptUnderItsBackupKey) {
  struct Case {
    const char* key;
    std::string text;
  };
  // Nested 100,000 deep: any recursive walk of such a document would overflow the stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The cases cover broken syntax, a root that is not an object, extreme nesting, invalid UTF-8,
  // wrong value types, numbers out of range, a board key that is not a number, and a date that
  // cannot be parsed.
  for (const Case& c : {Case{"UserData", "{\"CurrentLevel\":3,"}, Case{"SettingData", "[true]"},
                 Case{"UserData", "{\"Gem\":" + deep + "}"},
                 Case{"SaveGameData", "{\"Units\":{\"1\":" + deep + "}}"},
                 Case{"UserData", "{\"Gem\":\"\xff\"}"},
                 // Counts the game adds one to: the largest int would overflow at the next step.
                 Case{"UserData", R"({"CurrentLevel":2147483647})"},
                 Case{"SaveGameData", R"({"humanOwned":2147483647})"},
                 Case{"SaveGameData", R"({"defeatTimes":-1})"},
                 Case{"SaveGameData", R"({"humanOwned":1e300})"},
                 Case{"SaveGameData", R"({"NumLevelCompleted":5,"beastOwned":"many"})"},
                 Case{"SaveGameData", R"({"Units":{"x":{"level":1,"race":0}}})"},
                 Case{"SaveGameData", R"({"LastOfflineDateTime":"yesterday"})"},
                 Case{"UserData", R"({"Gem":1.5})"}}) {
    // Cut to 60 characters because the nested texts run to more than 200,000.
    SCOPED_TRACE(std::string(c.key) + " " + c.text.substr(0, 60));
    Restart();
    // Keys repeat among the cases, so the records and backups of the previous case are cleared
    // before the new text goes in.
    PlayerPrefs::DeleteAll();
    log->Clear();
    PlayerPrefs::SetString(c.key, c.text);
    DataManager::Instance();
    std::string backup = std::string(c.key) + ".unreadable";
    EXPECT_EQ(PlayerPrefs::GetString(backup), c.text);
    EXPECT_TRUE(log->Contains(std::string("Stored record \"") + c.key + "\" could not be read"));
    EXPECT_TRUE(Json::parse(PlayerPrefs::GetString(c.key)).is_object());  // a fresh, readable record
  }
  // What could be read is kept alongside the backup.
  Restart();
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetString("SaveGameData", R"({"NumLevelCompleted":5,"beastOwned":"many"})");
  EXPECT_EQ(DataManager::Instance().SaveGameData.NumLevelCompleted, 5);
  EXPECT_EQ(DataManager::Instance().SaveGameData.beastOwned, 1);
  Restart();
  PlayerPrefs::DeleteAll();
  // Only the refused field falls back to its creation value: the level becomes 0 while the gems
  // stay at 40.
  PlayerPrefs::SetString("UserData", R"({"CurrentLevel":2147483647,"Gem":40})");
  EXPECT_EQ(DataManager::Instance().UserData.CurrentLevel(), 0);
  EXPECT_EQ(DataManager::Instance().UserData.Gem(), 40);
}

/*
 * Checks how GameConfig takes values from a JSON asset and from remote texts, and how it turns its
 * own fields into remote defaults. The remote tests go through a lookup function that starts from
 * the config's own defaults and replaces chosen keys, so no store is needed. The shared rule is
 * that a value which cannot be used leaves its field as it was and does not stop the others from
 * being read.
 */
#include <fstream>
#include <map>

#include "game/config/custom_remote_config_key.h"
#include "game/config/game_config.h"
#include "platform/engine/resources.h"
#include "tests/support/engine_fixture.h"

namespace {

class GameConfigTest : public testing_support::EngineTest {
 protected:
  // A remote store holding the registered defaults, with some keys changed.
  GameConfig::RemoteLookup Remote(const GameConfig& c, std::map<std::string, std::string> changes = {}) {
    // The returned lambda outlives this call, so it shares ownership of the map instead of
    // referring to a local one.
    auto values = std::make_shared<std::map<std::string, std::string>>();
    for (auto& [k, v] : c.RemoteDefaults()) (*values)[k] = v;
    // Applied after the defaults, so a changed key replaces its default.
    for (auto& [k, v] : changes) (*values)[k] = v;
    return [values](const std::string& key) -> std::optional<std::string> {
      auto it = values->find(key);
      // An unknown key gives no value at all, which differs from a key that holds an empty text.
      if (it == values->end()) return std::nullopt;
      return it->second;
    };
  }
};

}  // namespace

TEST_F(GameConfigTest, ShippedAssetLoadsCleanly) {
  GameConfig& c = GameConfig::Instance();
  // Problems with values are logged with this prefix, so its absence means that the asset was read
  // without complaint.
  EXPECT_FALSE(log->Contains("GameConfig:"));
  EXPECT_GT(c.gemGiftFirstOpen, 0);
  EXPECT_GT(c.levelsPerSection, 0);
  EXPECT_EQ(c.adFlow, "ad_1");
}

TEST_F(GameConfigTest, AssetMembersOverrideCreationValuesAndBadOnesAreRefused) {
  testing_support::TempDir assets;
  std::ofstream(assets.path() / "Cfg.json")
      << R"({"gemGiftFirstOpen":80,"enableBoss":true,"offerAdConfig":[4,5],"adFlow":"ad_2",)"
      << R"("minOfflineTime":"soon","levelsPerSection":0,"unknown":1})";
  // The root is global to Resources, so both loads have to happen before it is set again below.
  engine::Resources::SetAssetsRoot(assets.path());
  GameConfig c = GameConfig::LoadAsset("Cfg");
  GameConfig missing = GameConfig::LoadAsset("Nope");
  engine::Resources::SetAssetsRoot("");
  EXPECT_EQ(c.gemGiftFirstOpen, 80);
  EXPECT_TRUE(c.enableBoss);
  EXPECT_EQ(c.offerAdConfig, (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(c.adFlow, "ad_2");
  EXPECT_EQ(c.minOfflineTime, 30);    // wrong kind keeps the creation value
  EXPECT_EQ(c.levelsPerSection, 10);  // a period must be positive
  EXPECT_EQ(c.gemWinLevel, 25);       // absent
  // A missing asset still gives a usable config that holds the creation values.
  EXPECT_EQ(missing.gemGiftFirstOpen, 5);
}

// Order matters as well as content: entry i must carry key i of All. Flags become "True" or
// "False" and numbers plain digits. The table and list keys are registered as empty texts, even
// though customLevelConfig and offerAdConfig are filled here.
TEST_F(GameConfigTest, DefaultsAreRegisteredInKeyOrderAsTexts) {
  GameConfig c;
  c.enableOffer = false;
  c.adFlow = "ad_2";
  c.customLevelConfig = "{\"Level\":[]}";
  c.offerAdConfig = {1, 2};
  auto defaults = c.RemoteDefaults();
  ASSERT_EQ(defaults.size(), CUSTOM_REMOTE_CONFIG_KEY::All.size());
  for (size_t i = 0; i < defaults.size(); ++i) EXPECT_EQ(defaults[i].first, CUSTOM_REMOTE_CONFIG_KEY::All[i]);
  std::map<std::string, std::string> m(defaults.begin(), defaults.end());
  EXPECT_EQ(m["gem_gift_first_open"], "5");
  EXPECT_EQ(m["gem_offline_multiply_by_ads"], "2");
  EXPECT_EQ(m["enable_offer"], "False");
  EXPECT_EQ(m["enable_offer_ad"], "True");
  EXPECT_EQ(m["ad_flow"], "ad_2");
  for (auto* key : {"custom_gem_config", "custom_level_config", "custom_boss_config", "offer_ad_config"})
    EXPECT_EQ(m[key], "") << key;
}

// The defaults go out as texts and come straight back: 50 becomes "50" and then 50 again. The
// table and list come back empty, which has to leave the fields untouched and log nothing.
TEST_F(GameConfigTest, WithNoRemoteValuesEveryFieldKeepsItsValue) {
  GameConfig c;
  c.gemGiftFirstOpen = 50;
  c.enableBoss = true;
  c.customGemConfig = "{\"Cost\":[]}";
  c.offerAdConfig = {3};
  GameConfig before = c;
  c.ApplyRemoteValues(Remote(c));
  EXPECT_EQ(c.gemGiftFirstOpen, 50);
  EXPECT_TRUE(c.enableBoss);
  EXPECT_EQ(c.customGemConfig, before.customGemConfig);
  EXPECT_EQ(c.offerAdConfig, before.offerAdConfig);
  EXPECT_EQ(c.adFlow, "ad_1");
  EXPECT_FALSE(log->Contains("GameConfig:"));
}

// Reading is tolerant about form: " 15 " loses its spaces and gives 15, and flags are accepted in
// any of the letter cases used here. A negative number is valid for levelsForShowOffer.
TEST_F(GameConfigTest, RemoteValuesAreCopiedIn) {
  GameConfig c;
  c.ApplyRemoteValues(Remote(c, {{"gem_gift_first_open", "70"},
                                 {"min_offline_time", " 15 "},
                                 {"enable_offer", "false"},
                                 {"enable_boss", "TRUE"},
                                 {"level_for_show_offer", "-2"},
                                 {"custom_level_config", "{\"Level\":[]}"},
                                 {"custom_boss_config", "{\"Boss\":[]}"},
                                 {"offer_ad_config", "[2,3]"},
                                 {"ad_flow", "ad_3"}}));
  EXPECT_EQ(c.gemGiftFirstOpen, 70);
  EXPECT_EQ(c.minOfflineTime, 15);
  EXPECT_FALSE(c.enableOffer);
  EXPECT_TRUE(c.enableBoss);
  EXPECT_EQ(c.levelsForShowOffer, -2);
  EXPECT_EQ(c.customLevelConfig, "{\"Level\":[]}");
  EXPECT_EQ(c.customBossConfig, "{\"Boss\":[]}");
  EXPECT_EQ(c.offerAdConfig, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(c.adFlow, "ad_3");
}

TEST_F(GameConfigTest, BadOfferAdConfigKeepsThePreviousListAndReadingGoesOn) {
  // The texts fail in different ways: not JSON, not an array, a wrong element type, a fraction, a
  // cut-off array, or a number too large for int32_t. In [1,"2"] the first element is fine, yet
  // the whole list is refused, so no partial list may be stored. The last number is 2^64 - 1,
  // which would turn into -1 if it were simply narrowed.
  for (const char* bad : {"nope", "{\"a\":1}", "[1,\"2\"]", "[1.5]", "[1,", "[99999999999]", "3",
                          "[18446744073709551615]"}) {
    SCOPED_TRACE(bad);
    // Without this, a message from an earlier round would satisfy the log check of the current
    // one.
    log->Clear();
    GameConfig c;
    c.offerAdConfig = {7, 8};
    c.ApplyRemoteValues(Remote(c, {{"offer_ad_config", bad}, {"ad_flow", "ad_2"}}));
    EXPECT_EQ(c.offerAdConfig, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(c.adFlow, "ad_2");
    EXPECT_TRUE(log->Contains("\"offer_ad_config\""));
  }
}

// Each refused text keeps its field: 99999999999 exceeds int32_t, "+-5" has two signs, and "yes"
// is not a flag. Some keys also have a lower limit: 0 is refused for defeatedTimesForShowOffer,
// which stays 3, and -5 for levelPassedForFreeUnit, which stays 5. The valid 45 still has to
// arrive.
TEST_F(GameConfigTest, ValuesThatDoNotConvertKeepTheFieldAndTheNextKeysAreRead) {
  GameConfig c;
  c.customLevelConfig = "shipped";
  const GameConfig before = c;
  c.ApplyRemoteValues(Remote(c, {{"gem_gift_first_open", "lots"},
                                 {"gem_win_level", "99999999999"},
                                 {"gem_offline_multiply_by_ads", "+-5"},
                                 {"level_for_show_offer", "18446744073709551615"},
                                 {"enable_offer", "yes"},
                                 {"defeated_times_for_show_offer", "0"},
                                 {"passed_level_for_free_unit", "-5"},
                                 {"custom_level_config", ""},
                                 {"min_offline_time", "45"}}));
  EXPECT_EQ(c.gemGiftFirstOpen, 5);
  EXPECT_EQ(c.gemWinLevel, 25);
  EXPECT_EQ(c.gemOfflineMultiplyByWatchAd, before.gemOfflineMultiplyByWatchAd);
  EXPECT_EQ(c.levelsForShowOffer, before.levelsForShowOffer);
  EXPECT_TRUE(c.enableOffer);
  EXPECT_EQ(c.defeatedTimesForShowOffer, 3);
  EXPECT_EQ(c.levelPassedForFreeUnit, 5);
  EXPECT_EQ(c.customLevelConfig, "shipped");  // empty remote text leaves the table alone
  EXPECT_EQ(c.minOfflineTime, 45);
}

// GameConfig against the real remote-configuration store: defaults registered at start-up,
// values copied back after the fetch.
#include "game/config/game_config.h"
#include "platform/sdk/remote_config/remote_config_client.h"
#include "services/bootstrap/mod_settings.h"
#include "services/remote_config/kx_remote_config.h"
#include "tests/support/engine_fixture.h"

namespace {

// Answers every fetch with the same prepared response. It calls done before Fetch returns and
// ignores the timeout, so no network or waiting is involved.
class ScriptedSource : public sdk::RemoteConfigSource {
 public:
  explicit ScriptedSource(sdk::FetchResponse r) : _r(std::move(r)) {}
  void Fetch(std::chrono::milliseconds, std::function<void(sdk::FetchResponse)> done) override { done(_r); }
  std::string Describe() const override { return "scripted"; }

 private:
  sdk::FetchResponse _r;
};

class GameConfigRemoteTest : public testing_support::EngineTest {
 protected:
  // Start-up as the main controller runs it: defaults, then the fetch, then the copy back.
  void Fetch(std::map<std::string, std::string> remoteValues) {
    sdk::FetchResponse r;
    r.kind = sdk::FetchResponse::Kind::Success;
    r.values = std::move(remoteValues);
    // The client is a shared instance, so the scripted source has to be in place before
    // InitializeRemote starts the fetch.
    sdk::RemoteConfigClient::DefaultInstance().SetSource(std::make_unique<ScriptedSource>(r));
    auto* store = engine::GameObject::Create("store")->AddComponent<KXRemoteConfig>();
    // Defaults are registered before the fetch, so a key that the response lacks still has the
    // config's own value to copy back.
    config.SetDefaultConfigs(*store);
    store->Initialize(ModSettings{});
    store->InitializeRemote();
    // Gives the store some frames to take in the response before the values are copied.
    Step(10);
    config.UpdateConfigsFromRemote(*store);
  }
  GameConfig config;
};

}  // namespace

// The fields are set to values other than those of a new config, such as 50 gems instead of 5, so
// a reset during the round trip would show.
TEST_F(GameConfigRemoteTest, WithoutRemoteValuesTheAssetValuesStay) {
  config.gemGiftFirstOpen = 50;
  config.enableBoss = true;
  config.adFlow = "ad_2";
  config.offerAdConfig = {4};
  config.customGemConfig = "{\"Cost\":[]}";
  Fetch({});
  EXPECT_EQ(config.gemGiftFirstOpen, 50);
  EXPECT_TRUE(config.enableBoss);
  EXPECT_EQ(config.adFlow, "ad_2");
  EXPECT_EQ(config.offerAdConfig, std::vector<int32_t>{4});
  EXPECT_EQ(config.customGemConfig, "{\"Cost\":[]}");
}

// Covers each kind of value: text, list, flag, number and table. The text "later" is no number, so
// minOfflineTime stays at 30 while the other keys are still applied.
TEST_F(GameConfigRemoteTest, FetchedValuesReachTheFields) {
  Fetch({{"ad_flow", "ad_3"},
         {"offer_ad_config", "[2,3]"},
         {"enable_offer", "False"},
         {"gem_offline_multiply_by_ads", "4"},
         {"min_offline_time", "later"},
         {"custom_level_config", "{\"Level\":[{\"Lv\":1,\"R1_1\":\"M0\"}]}"}});
  EXPECT_EQ(config.adFlow, "ad_3");
  EXPECT_EQ(config.offerAdConfig, (std::vector<int32_t>{2, 3}));
  EXPECT_FALSE(config.enableOffer);
  EXPECT_EQ(config.gemOfflineMultiplyByWatchAd, 4);
  EXPECT_EQ(config.minOfflineTime, 30);
  EXPECT_EQ(config.customLevelConfig, "{\"Level\":[{\"Lv\":1,\"R1_1\":\"M0\"}]}");
}

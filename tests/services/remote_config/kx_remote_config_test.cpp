// The remote-configuration store: custom defaults and their merge, typed getters, and the
// fetch sequence with its two done-events, group-wise reading and failure handling.
#include <gtest/gtest.h>

#include "platform/sdk/remote_config/remote_config_client.h"
#include "services/bootstrap/kx_mod.h"
#include "services/bootstrap/mod_settings.h"
#include "services/common/kx_const.h"
#include "services/remote_config/kx_remote_config.h"
#include "tests/support/engine_fixture.h"

namespace {

// The opening of the store's debug lines; Line() adds the closing tag, so tests compare complete
// lines.
const std::string kPrefix = "[<color=yellow>KX RemoteConfig</color>] <color=white>";
std::string Line(const std::string& m) { return kPrefix + m + "</color>"; }

// A source that answers at once, inside Fetch, with a fixed response. The timeout is ignored and
// no network is involved.
class ScriptedSource : public sdk::RemoteConfigSource {
 public:
  explicit ScriptedSource(sdk::FetchResponse r) : _r(std::move(r)) {}
  void Fetch(std::chrono::milliseconds, std::function<void(sdk::FetchResponse)> done) override { done(_r); }
  std::string Describe() const override { return "scripted"; }

 private:
  // Kept as a member and handed out as a copy, so repeated fetches get the same answer.
  sdk::FetchResponse _r;
};

// Gives each test a new store with debug output on and a counter for the done-events. Tests
// register defaults, choose a response with Serve or ServeFailure, then call StartUp.
class KXRemoteConfigTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    store = engine::GameObject::Create("store")->AddComponent<KXRemoteConfig>();
    store->EnableDebug = true;
    // Subscribed before any start-up, so neither of the two events can be missed.
    KXMOD::Instance()->OnRemoteFetchDoneEvent.Add([this] { ++doneEvents; });
  }
  // Puts a successful answer in place. It must be called before StartUp, which begins the fetch.
  // Values are text, as the store converts them itself.
  void Serve(std::map<std::string, std::string> values) {
    sdk::FetchResponse r;
    r.kind = sdk::FetchResponse::Kind::Success;
    r.values = std::move(values);
    sdk::RemoteConfigClient::DefaultInstance().SetSource(std::make_unique<ScriptedSource>(r));
  }
  void ServeFailure(sdk::FetchResponse::Kind kind) {
    sdk::FetchResponse r;
    r.kind = kind;
    // Set for both kinds of failure, though it is the throttled one that speaks of a time.
    r.throttleSeconds = 60;
    sdk::RemoteConfigClient::DefaultInstance().SetSource(std::make_unique<ScriptedSource>(r));
  }
  // Initialize merges the defaults and copies the settings, InitializeRemote then starts the
  // fetch; the ten frames let its steps and both events run.
  void StartUp(const ModSettings& settings = {}) {
    store->Initialize(settings);
    store->InitializeRemote();
    Step(10);
  }
  KXRemoteConfig* store = nullptr;
  int doneEvents = 0;
};

TEST_F(KXRemoteConfigTest, CustomDefaultsKeepTheFirstRegistration) {
  store->SetDefault("gem_win_level", 5);
  // Registering a key twice keeps 5 and logs an error; the 7 is dropped.
  store->SetDefault("gem_win_level", 7);
  store->SetDefault("flag", true);
  store->SetDefault("big", 5000000000L);
  store->SetDefault("flow", "ad_2");
  EXPECT_FALSE(store->SetRuntimeCustomConfig("", "x"));
  EXPECT_TRUE(log->Has(Line("ERROR: Set Runtime Remote Config Duplicate Key gem_win_level")));
  EXPECT_TRUE(log->Has(Line("[ERROR] Set Runtime Remote Config Key is Null Or Empty")));
  // The key is registered but not yet merged, so the getter treats it as unknown and gives 0.
  // Initialize does the merge.
  EXPECT_EQ(store->GetIntCustomConfig("gem_win_level"), 0) << "getters read the merged list only";
  store->Initialize(ModSettings{});
  EXPECT_EQ(store->GetIntCustomConfig("gem_win_level"), 5);
  // A bool is stored as the text "True", which GetBoolCustomConfig reads back.
  EXPECT_EQ(store->GetStringCustomConfig("flag"), "True");
  EXPECT_TRUE(store->GetBoolCustomConfig("flag"));
  EXPECT_EQ(store->GetLongCustomConfig("big"), 5000000000L);
  EXPECT_EQ(store->GetStringCustomConfig("flow"), "ad_2");
}

TEST_F(KXRemoteConfigTest, GettersConvertOrThrow) {
  ModSettings s;
  // Edge cases of the conversion: a leading blank is accepted, letter case does not matter for a
  // bool, two signs are refused. "huge" fits 64 bits but not 32. "wrap" is 2^64 - 1, which would
  // turn into -1 if it were cut down to a signed value.
  s.CustomRemoteConfigs = {{"int", " 42"}, {"bool", "tRuE"}, {"text", "abc"}, {"huge", "5000000000"},
                         {"signs", "+-5"}, {"wrap", "18446744073709551615"}};
  store->Initialize(s);
  EXPECT_THROW(store->GetIntCustomConfig("signs"), KXRemoteConfigFormatError);
  EXPECT_THROW(store->GetLongCustomConfig("signs"), KXRemoteConfigFormatError);
  EXPECT_THROW(store->GetLongCustomConfig("wrap"), KXRemoteConfigFormatError) << "beyond 64 bits";
  EXPECT_EQ(store->GetIntCustomConfig("int"), 42);
  EXPECT_TRUE(store->GetBoolCustomConfig("bool"));
  EXPECT_THROW(store->GetIntCustomConfig("text"), KXRemoteConfigFormatError);
  EXPECT_THROW(store->GetBoolCustomConfig("int"), KXRemoteConfigFormatError);
  EXPECT_THROW(store->GetIntCustomConfig("huge"), KXRemoteConfigFormatError) << "beyond 32 bits";
  EXPECT_EQ(store->GetLongCustomConfig("huge"), 5000000000L);
  // The Try form reports the same failure as an empty optional where GetIntCustomConfig throws.
  EXPECT_EQ(store->TryGetIntCustomConfig("text"), std::nullopt);
  // Unknown keys give the neutral values.
  EXPECT_EQ(store->GetIntCustomConfig("nope"), 0);
  EXPECT_EQ(store->GetLongCustomConfig("nope"), 0);
  EXPECT_FALSE(store->GetBoolCustomConfig("nope"));
  EXPECT_EQ(store->GetStringCustomConfig("nope"), std::nullopt);
}

TEST_F(KXRemoteConfigTest, CodeDefaultsWinOverEditorDefaults) {
  // SetDefault comes before Initialize, as in code that registers its defaults at start. The
  // editor's 9 then meets an existing key and loses to 5.
  store->SetDefault("gem_win_level", 5);
  ModSettings s;
  // Within the editor's own list the first entry wins too: 3 stays, 4 is logged as a duplicate.
  s.CustomRemoteConfigs = {{"gem_win_level", "9"}, {"editor_only", "3"}, {"editor_only", "4"}};
  s.versionForceUpdate = 2;
  s.firstLevelShowRate = 3;
  s.enableGDPR = true;
  store->Initialize(s);
  EXPECT_EQ(store->GetIntCustomConfig("gem_win_level"), 5);
  EXPECT_EQ(store->GetIntCustomConfig("editor_only"), 3);
  EXPECT_TRUE(log->Has(Line("ERROR: Editor Remote Config Duplicate Key gem_win_level")));
  EXPECT_TRUE(log->Has(Line("ERROR: Editor Remote Config Duplicate Key editor_only")));
  EXPECT_EQ(store->VersionForceUpdate, 2);
  EXPECT_EQ(store->FirstLevelShowRate, 3);
  EXPECT_TRUE(store->EnableGDPR);
}

TEST_F(KXRemoteConfigTest, SuccessfulFetchFillsFieldsAndRaisesDoneTwice) {
  store->SetDefault("gem_win_level", 5);
  store->SetDefault("ad_flow", "ad_1");
  // Filled in before the fetch to see that the empty "applovin_key" text does not clear it.
  store->ApplovinKey.banner_id = "kept";
  Serve({{"time_show_loading_ads", "2500"},
         {"time_wait_show_appopen_when_loading", "1500"},
         {"interval_between_interstitial", "30"},
         {"enable_show_loading_ads", "true"},
         {"admob_key", R"({"banner_id": "b1", "native_id3": "n3"})"},
         {"applovin_key", ""},
         {"ads_order", R"({"bannerMediation": 1})"},
         {"enable_network_reachable", "true"},
         {"interval_check_internet_connection", "12"},
         {"gem_win_level", "8"},
         {"enable_gdpr", "True"}});
  StartUp();
  EXPECT_EQ(doneEvents, 2);
  EXPECT_TRUE(store->IsFetchDone);
  // These two values arrive in milliseconds and are kept in seconds, 2500 / 1000 = 2.5. The
  // interstitial interval below is taken as it comes.
  EXPECT_FLOAT_EQ(store->TimeShowLoadingAds, 2.5f);
  EXPECT_FLOAT_EQ(store->TimeWaitShowAppOpenWhenLoading, 1.5f);
  EXPECT_FLOAT_EQ(store->IntervalBetweenInterstitial, 30.0f);
  EXPECT_TRUE(store->EnableShowLoadingAds);
  EXPECT_TRUE(store->EnableGDPR);
  EXPECT_EQ(store->AdmobKey.banner_id, "b1");
  EXPECT_EQ(store->AdmobKey.native_id3, "n3");
  EXPECT_EQ(store->ApplovinKey.banner_id, "kept") << "an empty remote text keeps the set";
  EXPECT_EQ(store->AdOrderJson, R"({"bannerMediation": 1})");
  // These two land in the static KXConfig and not in the store.
  EXPECT_TRUE(KXConfig::EnableNetworkReachable);
  EXPECT_EQ(KXConfig::IntervalCheckInternetConnection, 12);
  EXPECT_EQ(store->GetIntCustomConfig("gem_win_level"), 8);
  EXPECT_EQ(store->GetStringCustomConfig("ad_flow"), "ad_1") << "an unfetched custom key reads its default";
  // The line for gem_win_level shows 5, the registered default, although the getter gives the
  // fetched 8 by now: it is written when the defaults are registered, ahead of the fetch.
  for (auto* m : {"Custom Remote Config gem_win_level 5", "RemoteConfig configured and ready!", "Fetching data...",
                  "Fetch completed successfully!", "== Init Common Remote Config ==",
                  "== Init Mobile Ads Remote Config ==", "== Init Custom Remote Config =="})
    EXPECT_TRUE(log->Has(Line(m))) << m;
  EXPECT_TRUE(log->Has("[<color=orange>Remote Config</color>] <color=white>time_show_loading_ads : 2.5</color>"));
  EXPECT_TRUE(log->Has("[<color=orange>Remote Config</color>] <color=white>enable_gdpr : True</color>"));
  EXPECT_TRUE(log->Contains("Remote data loaded and ready (last fetch time "));
  EXPECT_EQ(sdk::RemoteConfigClient::DefaultInstance().Settings().MinimumFetchIntervalInMilliseconds, 0u);
}

TEST_F(KXRemoteConfigTest, FailedFetchesKeepDefaultsAndStillRaiseDoneTwice) {
  struct Case { sdk::FetchResponse::Kind kind; const char* outcome; const char* reason; };
  const Case cases[] = {
      {sdk::FetchResponse::Kind::Throttled, "Fetch encountered an error.", "Fetch throttled until "},
      {sdk::FetchResponse::Kind::Error, "Fetch encountered an error.", "Fetch failed for unknown reason"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // The restart ends the engine that held the store made in SetUp, so the store, the debug flag,
    // the counter and the subscription are all set up again for each case.
    Restart();
    log->Clear();
    store = engine::GameObject::Create("store")->AddComponent<KXRemoteConfig>();
    store->EnableDebug = true;
    doneEvents = 0;
    KXMOD::Instance()->OnRemoteFetchDoneEvent.Add([this] { ++doneEvents; });
    ServeFailure(c.kind);
    store->SetDefault("gem_win_level", 5);
    ModSettings s;
    s.firstLevelShowRate = 4;
    StartUp(s);
    EXPECT_EQ(doneEvents, 2);
    EXPECT_TRUE(log->Has(Line(c.outcome)));
    EXPECT_TRUE(log->Contains(kPrefix + c.reason));
    // The value from the settings survives, while a field without a setting keeps 0; a failed
    // fetch writes to neither.
    EXPECT_EQ(store->FirstLevelShowRate, 4);
    EXPECT_FLOAT_EQ(store->TimeShowLoadingAds, 0.0f);
    EXPECT_EQ(store->GetIntCustomConfig("gem_win_level"), 5);
  }
}

// A second fetch begun while the first is open makes the latest one pending when the store looks
// at the outcome. The store then logs this and reads no values, but still raises both events.
TEST_F(KXRemoteConfigTest, PendingFetchStillRaisesDoneTwice) {
  Serve({{"time_show_loading_ads", "2500"}});
  store->Initialize(ModSettings{});
  store->InitializeRemote();
  // Exactly one frame: the store's fetch has to be under way, yet not evaluated, when the next
  // line starts another.
  Step();  // defaults registered, the store's fetch is under way
  sdk::RemoteConfigClient::DefaultInstance().FetchAsync(std::chrono::milliseconds(0), {});
  Step(5);
  EXPECT_TRUE(log->Has(Line("Latest Fetch call still pending.")));
  EXPECT_EQ(doneEvents, 2);
  EXPECT_FLOAT_EQ(store->TimeShowLoadingAds, 0.0f) << "values are read only after a successful outcome";
}

// Fields are read in a fixed order within three groups: common, ads and custom. A bad value ends
// its own group, earlier fields keep what was read, and the next group begins as usual.
TEST_F(KXRemoteConfigTest, AValueThatDoesNotConvertEndsOnlyItsGroup) {
  store->SetDefault("gem_win_level", 5);
  ModSettings s;
  // Set to true so that the fetched "false" would be noticed if reading went on past the bad
  // value.
  s.enableTutorial = true;
  Serve({{"version_force_update", "3"},
         {"first_level_show_rate", "soon"},     // common group stops here
         {"enable_tutorial", "false"},
         {"max_retry_load_ad", "4"},
         {"enable_show_loading_ads", "maybe"},  // ads group stops here
         {"time_show_loading_ads", "2500"},
         {"gem_win_level", "9"}});
  StartUp(s);
  EXPECT_EQ(doneEvents, 2);
  EXPECT_EQ(store->VersionForceUpdate, 3);
  EXPECT_EQ(store->FirstLevelShowRate, 0);
  EXPECT_TRUE(store->EnableTutorial) << "fields after the bad one keep their values";
  EXPECT_EQ(store->MaxRetryLoadAd, 4);
  EXPECT_FLOAT_EQ(store->TimeShowLoadingAds, 0.0f);
  EXPECT_EQ(store->GetIntCustomConfig("gem_win_level"), 9) << "the custom group still runs";
  int errors = 0;
  for (auto& l : log->Lines()) errors += l.level == engine::LogLevel::Error;
  // One error for "soon" and one for "maybe"; the custom group adds none.
  EXPECT_EQ(errors, 2);
}

TEST_F(KXRemoteConfigTest, BadAdUnitTextEndsTheAdsGroup) {
  // "{not json" stops the ads group at its ad unit sets, so the later ads_order is never read and
  // stays empty.
  Serve({{"admob_key", "{not json"}, {"ads_order", "x"}});
  StartUp();
  EXPECT_EQ(doneEvents, 2);
  EXPECT_EQ(store->AdmobKey, AdKey{});
  EXPECT_EQ(store->AdOrderJson, "") << "ads_order comes after the ad unit sets";
}

TEST_F(KXRemoteConfigTest, CustomKeyRepeatingAStoreKeyIsSkipped) {
  // "sometimes" is no bool. If this custom default replaced the store's own, reading enable_gdpr
  // would fail and end the common group.
  store->SetDefault("enable_gdpr", "sometimes");
  store->SetDefault("level_start_show_inter", 3);
  Serve({{"level_start_show_inter", "4"}});
  StartUp();
  EXPECT_TRUE(log->Has(Line("ERROR: Custom Remote Config Duplicate Key enable_gdpr")));
  EXPECT_EQ(doneEvents, 2) << "start-up still reaches the fetch";
  EXPECT_FALSE(store->EnableGDPR) << "the store's own default stays registered";
  // Skipping the repeated key does not affect the other custom key, whose default 3 gives way to
  // the fetched 4.
  EXPECT_EQ(store->GetIntCustomConfig("level_start_show_inter"), 4);
}

TEST_F(KXRemoteConfigTest, DebugOutputOnlyWhenEnabled) {
  store->EnableDebug = false;
  store->SetDefault("k", 1);
  // The repeated key would log a duplicate error with debug on, so the test has a line to miss
  // even before the fetch.
  store->SetDefault("k", 1);
  Serve({});
  StartUp();
  // Both line prefixes, "KX RemoteConfig" and "Remote Config", contain "Remote", so one search
  // covers them.
  for (auto& t : log->Texts()) EXPECT_EQ(t.find("Remote"), std::string::npos) << t;
}

}  // namespace

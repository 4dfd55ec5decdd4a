// The service start-up: session and day counting across starts, the order of the two
// events with the client ready, failing or switched off, and safe handling of bad input.
#include <gtest/gtest.h>

#include "platform/engine/prefs.h"
#include "platform/sdk/analytics/analytics_platform.h"
#include "platform/sdk/analytics/messaging.h"
#include "services/common/kx_const.h"
#include "services/remote_config/kx_remote_config.h"
#include "tests/services/bootstrap/bootstrap_fixture.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Records what a start-up raises, so the tests below can check how often each event came and with
// what result. They share one pattern: prepare settings, options or the remote document, call
// Initialize, then step frames, because the dependency check and the fetch finish on later frames.
// When the client is off, both events are raised inside Initialize, so there Watch has to come
// first. The handlers keep the recorder's address, so it must stay alive while frames are stepped.
struct Events {
  std::vector<bool> initialized;
  int fetchDone = 0;
  void Watch(KXMOD* mod) {
    mod->OnFirebaseInitializedEvent.Add([this](bool ok) { initialized.push_back(ok); });
    mod->OnRemoteFetchDoneEvent.Add([this] { ++fetchDone; });
  }
};

TEST_F(BootstrapTest, SessionsAndDaysAcrossStarts) {
  struct Start { int daysLater; int session; int day; bool dayChange; bool firstOpen; };
  // The offsets add up: the starts fall on 10, 10, 11, 16 and 16 March, giving day counts 0, 0, 1,
  // 2 and 2. The first start counts as a day change although its day number is 0.
  const Start starts[] = {
      {0, 1, 0, true, true},    // first start ever
      {0, 2, 0, false, false},  // same day
      {1, 3, 1, true, false},   // next day
      {5, 4, 2, true, false},   // several days away count once
      {0, 5, 2, false, false},
  };
  for (size_t i = 0; i < std::size(starts); ++i) {
    const auto& s = starts[i];
    SCOPED_TRACE("start " + std::to_string(i + 1));
    if (i > 0) RestartProgram();
    // The calendar type has no day arithmetic of its own, so the date goes through sys_days, which
    // also carries over month ends.
    today = std::chrono::year_month_day{sys_days{today} + days{s.daysLater}};
    KXMOD* mod = KXMOD::Instance();
    mod->Initialize();
    EXPECT_EQ(mod->userActiveData.UserActiveSession, s.session);
    EXPECT_EQ(mod->userActiveData.UserActiveDay, s.day);
    EXPECT_EQ(mod->IsUserActiveDayChange, s.dayChange);
    EXPECT_EQ(mod->IsUserFirstOpen, s.firstOpen);
    EXPECT_TRUE(log->Has(ModLine("[User Active] Session " + std::to_string(s.session) + ", Day " + std::to_string(s.day))));
    // The base events are written on later frames, and the log was cleared by the restart, so the
    // checks below see this start only.
    Step(5);
    // The base events of the start, as the analytics layer writes them to the debug log.
    EXPECT_EQ(log->Contains("campaign_first_open"), s.firstOpen);
    EXPECT_EQ(log->Contains("campaign_day_"), s.dayChange && s.day > 0) << "day 0 is no campaign day";
    EXPECT_TRUE(log->Contains("campaign_session_" + std::to_string(s.session)));
  }
  auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString("KXPluginsUserActive"));
  EXPECT_EQ(stored["UserActiveSession"], 5);
  // Only the first 19 characters are compared, which leaves out whatever follows the seconds. The
  // date is that of the last start, at midnight.
  EXPECT_EQ(stored["LastActiveDateTime"].get<std::string>().substr(0, 19), "2026-03-16T00:00:00");
}

TEST_F(BootstrapTest, ABrokenActivityRecordStartsAfresh) {
  // Text that does not parse is treated like no record at all: session 1 and a first open, rather
  // than a failed start.
  engine::PlayerPrefs::SetString("KXPluginsUserActive", "{not json");
  KXMOD* mod = KXMOD::Instance();
  mod->Initialize();
  EXPECT_EQ(mod->userActiveData.UserActiveSession, 1);
  EXPECT_TRUE(mod->IsUserFirstOpen);
}

TEST_F(BootstrapTest, ClientReadyFetchesAndRaisesDoneTwice) {
  // Covers three kinds of value: 2500 comes out as 2.5, the string "8" is read as the integer 8
  // and replaces the default 5, and the number 4 replaces the "2" from the settings.
  WriteRemoteDocument(R"({"time_show_loading_ads": 2500, "gem_win_level": "8", "session_show_appopen": 4})");
  KXMOD* mod = KXMOD::Instance();
  mod->Initialize();
  EXPECT_TRUE(mod->IsFirebaseInitialized == false && mod->IsCheckDependencyFirebaseDone == false)
      << "the dependency check completes on a later frame";
  KXRemoteConfig* rc = KXMOD::RemoteConfig();
  ASSERT_NE(rc, nullptr);
  // The game registers its defaults and handlers right after Initialize.
  rc->SetDefault("gem_win_level", 5);
  Events ev;
  // Watching after Initialize loses nothing here, since the check is still pending and no event
  // has been raised yet.
  ev.Watch(mod);
  Step(10);
  EXPECT_EQ(ev.initialized, std::vector<bool>{true});
  EXPECT_EQ(ev.fetchDone, 2);
  EXPECT_TRUE(rc->IsFirebaseInitialized);
  EXPECT_FLOAT_EQ(rc->TimeShowLoadingAds, 2.5f);
  EXPECT_EQ(rc->GetIntCustomConfig("gem_win_level"), 8);
  EXPECT_EQ(rc->GetIntCustomConfig("session_show_appopen"), 4);
  EXPECT_EQ(rc->FirstLevelShowRate, 3) << "from the settings, not overridden remotely";
  EXPECT_TRUE(log->Has(ModLine("Firebase initialized success!")));

  mod->Initialize();  // a second call changes nothing
  // Frames are stepped again so that a second fetch, had one been started, would have time to
  // raise its events and push the count past 2.
  Step(10);
  EXPECT_EQ(ev.fetchDone, 2);
  EXPECT_EQ(mod->userActiveData.UserActiveSession, 1);
}

TEST_F(BootstrapTest, FailedDependencyCheckRaisesDoneOnceWithoutFetch) {
  sdk::AnalyticsOptions options;
  options.DependencyResult = sdk::DependencyStatus::UnavailableMissing;
  // The result must be configured before Initialize, which starts the check.
  sdk::AnalyticsPlatform::Get().Configure(options);
  // A valid document is present on purpose: the loading time staying at 0 shows that it was not
  // applied, and was not merely absent.
  WriteRemoteDocument(R"({"time_show_loading_ads": 2500})");
  KXMOD* mod = KXMOD::Instance();
  mod->Initialize();
  Events ev;
  ev.Watch(mod);
  Step(10);
  EXPECT_EQ(ev.initialized, std::vector<bool>{false});
  EXPECT_EQ(ev.fetchDone, 1);
  EXPECT_FLOAT_EQ(KXMOD::RemoteConfig()->TimeShowLoadingAds, 0.0f);
  // The markup takes 44 of the 60 characters, so the comparison ends at "Could not resolv". The
  // closing tag and the status text after the colon stay out of it.
  EXPECT_TRUE(log->Contains(ModLine("Could not resolve all Firebase dependencies: ").substr(0, 60)));
}

TEST_F(BootstrapTest, ClientSwitchedOffFinishesInsideInitialize) {
  modSettings["enableFirebase"] = false;
  WriteSettings(modSettings);
  KXMOD* mod = KXMOD::Instance();
  Events before;
  before.Watch(mod);
  mod->Initialize();
  EXPECT_EQ(before.initialized, std::vector<bool>{false});
  EXPECT_EQ(before.fetchDone, 1);
  EXPECT_TRUE(KXMOD::RemoteConfig()->IsFetchDone);
  // A second recorder, added once Initialize has returned, proves that nothing is raised again or
  // put off to a later frame.
  Events after;
  after.Watch(mod);
  Step(10);
  EXPECT_TRUE(after.initialized.empty());
  EXPECT_EQ(after.fetchDone, 0);
}

TEST_F(BootstrapTest, BrokenRemoteDocumentLeavesDefaultsAndStartUpCompletes) {
  // The closing brace is missing, so the document does not parse. Done is still raised twice, as
  // after a good fetch, and callers waiting for it are not left hanging.
  WriteRemoteDocument(R"({"time_show_loading_ads": 25)");
  KXMOD* mod = KXMOD::Instance();
  mod->Initialize();
  KXMOD::RemoteConfig()->SetDefault("gem_win_level", 5);
  Events ev;
  ev.Watch(mod);
  Step(10);
  EXPECT_EQ(ev.fetchDone, 2);
  EXPECT_EQ(KXMOD::RemoteConfig()->GetIntCustomConfig("gem_win_level"), 5);
  EXPECT_FLOAT_EQ(KXMOD::RemoteConfig()->TimeShowLoadingAds, 0.0f);
}

TEST_F(BootstrapTest, DebugSwitchesGateTheLog) {
  struct Case { bool debugMode; const char* common; bool expectLines; };
  // Lines appear only when debugMode is on and DisableAllDebugLog is not set; either switch alone
  // silences both prefixes.
  const Case cases[] = {{true, "{}", true}, {false, "{}", false}, {true, R"({"DisableAllDebugLog": true})", false}};
  for (const auto& c : cases) {
    Restart();
    log->Clear();
    modSettings["debugMode"] = c.debugMode;
    WriteSettings(modSettings);
    // Must follow WriteSettings, which writes this same file with its own content and would undo
    // the case's switch.
    std::ofstream(assets.path() / "CommonSettingsData.json") << c.common;
    KXMOD::Instance()->Initialize();
    Step(10);
    EXPECT_EQ(log->Contains("[<color=yellow>KX MOD</color>]"), c.expectLines) << c.debugMode << c.common;
    EXPECT_EQ(log->Contains("[<color=yellow>KX RemoteConfig</color>]"), c.expectLines);
  }
}

TEST_F(BootstrapTest, PushTokenIsNeverLogged) {
  sdk::MessagingOptions options;
  // With automatic registration off, the only token that arrives is the one passed in below, so
  // the search for its text is conclusive.
  options.AutoRegister = false;
  sdk::Messaging::Get().Configure(options);
  KXMOD::Instance()->Initialize();
  Step(5);
  sdk::Messaging::Get().ReceiveToken("secret-registration-token");
  sdk::MessagingMessage m;
  m.From = "promo-sender";
  sdk::Messaging::Get().ReceiveMessage(m);
  Step(3);
  EXPECT_TRUE(log->Has(ModLine("Received Registration Token: ")));
  EXPECT_TRUE(log->Has(ModLine("Received a new message from: promo-sender")));
  // Searches for the bare token, so it would be caught in any log line, whatever the prefix.
  EXPECT_FALSE(log->Contains("secret-registration-token"));
}

TEST_F(BootstrapTest, MissingModSettingsStillCompletesStartUp) {
  // SetUp has already written the file, so it has to be removed before Initialize reads it.
  std::filesystem::remove(assets.path() / "ModSettingsData.json");
  KXMOD* mod = KXMOD::Instance();
  Events ev;
  ev.Watch(mod);
  mod->Initialize();
  Step(5);
  // Done comes once, as when the client is switched off, and not twice as after a fetch.
  EXPECT_EQ(ev.fetchDone, 1);
  EXPECT_NE(KXMOD::RemoteConfig(), nullptr);
}

}  // namespace

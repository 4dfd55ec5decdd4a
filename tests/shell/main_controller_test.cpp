// The main controller: the gem wallet, the starter units of the very first start, the
// progress record stored on pause and quit, the connectivity probe and the repeated
// remote-fetch-done handling.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/config/custom_remote_config_key.h"
#include "game/config/game_config.h"
#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/prefs.h"
#include "services/ads/ad_types.h"
#include "services/ads/advertisements.h"
#include "services/bootstrap/kx_mod.h"
#include "services/remote_config/kx_remote_config.h"
#include "shell/main_controller.h"
#include "tests/support/loopback_server.h"
#include "tests/support/shell_fixture.h"

namespace {
using testing_support::LoopbackServer;
using testing_support::ShellTest;

class MainControllerTest : public ShellTest {};

// Spending is all or nothing: 24 from a balance of 23 is refused and leaves 23. The Diff operation
// takes what is there instead, so 24 from 23 removes 23 and ends at 0, and its log line names the
// amount really taken.
TEST_F(MainControllerTest, WalletOperationsKeepTheBalanceAtOrAboveZero) {
  StartShell();
  enum class Op { Add, AddSilent, Spend, Diff };
  struct Case {
    const char* name;
    int64_t balance;
    Op op;
    int64_t val;
    int64_t after;
    bool result;           // SpendGem's answer
    // Where the line carries numbers, they are the amount moved and then the new balance.
    const char* logLine;   // expected line, or nullptr
  };
  const Case cases[] = {
      {"add", 10, Op::Add, 5, 15, true, "==> Gem: normal 5 15"},
      {"add silent", 10, Op::AddSilent, 7, 17, true, "==> Gem: slient 7 17"},
      {"spend all", 24, Op::Spend, 24, 0, true, "Wallet: spend 24 0"},
      {"spend part", 30, Op::Spend, 24, 6, true, "Wallet: spend 24 6"},
      {"spend too much", 23, Op::Spend, 24, 23, false, "You not enough Gem!"},
      {"diff above balance", 23, Op::Diff, 24, 0, true, "Wallet: diff 23 0"},
      {"diff below balance", 30, Op::Diff, 24, 6, true, "Wallet: diff 24 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& user = DataManager::Instance().UserData;
    user.SetGem(c.balance);
    // Cleared after the balance is set up, so the expected line can only come from the operation
    // under test.
    log->Clear();
    // Only SpendGem gives an answer. The other operations keep this default, which is why their
    // rows expect true.
    bool result = true;
    switch (c.op) {
      case Op::Add: Main().AddGem(c.val); break;
      case Op::AddSilent: Main().AddGemSilent(c.val); break;
      case Op::Spend: result = Main().SpendGem(c.val); break;
      case Op::Diff: Main().DiffGem(c.val); break;
    }
    EXPECT_EQ(user.Gem(), c.after);
    EXPECT_EQ(result, c.result);
    if (c.logLine) EXPECT_TRUE(log->Has(c.logLine));
    // The balance is the stored profile: a change is on disk at once.
    auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString("UserData"));
    // Read as 64 bits, the width the wallet uses for its amounts.
    EXPECT_EQ(stored["Gem"].get<int64_t>(), c.after);
  }
}

// A first start fills slots 2 and 4 with one unit of each race at level 0 and then clears the
// first-open mark. That mark, and not an empty board, decides whether units are placed, so a
// player who has sold everything gets no new ones.
TEST_F(MainControllerTest, OnlyTheVeryFirstStartPlacesTheStarterUnits) {
  StartShell();
  auto& save = DataManager::Instance().SaveGameData;
  ASSERT_EQ(save.Units.size(), 2u);
  EXPECT_EQ(save.Units.at(2), UnitEntity(0, Race::Melee));
  EXPECT_EQ(save.Units.at(4), UnitEntity(0, Race::Ranger));
  EXPECT_FALSE(DataManager::Instance().UserData.IsFirstOpen());

  // The player sells everything; the next start leaves the empty board alone.
  save.Units.clear();
  // Clearing the units changes the record in memory. This call stores it, so that the restart
  // reads the empty board.
  Main().OnAppInactive();
  RestartProgram();
  StartShell();
  // The line may be logged without units being placed, so the board itself is checked as well.
  EXPECT_TRUE(log->Has("==> Handle First Open"));
  EXPECT_TRUE(DataManager::Instance().SaveGameData.Units.empty());
}

TEST_F(MainControllerTest, PauseAndQuitStoreTheProgressWithTheirTime) {
  // Both ways of leaving the program must store the same record. Each pass starts its own shell,
  // because the quit pass ends with the application told to close.
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    StartShell();
    auto& save = DataManager::Instance().SaveGameData;
    // Changed in memory only, so finding it in the preferences afterwards shows that the pause or
    // quit wrote the record.
    save.Units[7] = UnitEntity(3, Race::Ranger);
    // The clock is read on both sides of the event. The stored time must lie between the two,
    // which ties it to this event and not to an earlier save.
    DateTime before = DateTime::Now();
    if (quit) engine::Application::Quit();
    else engine::Application::NotifyPause(true);
    DateTime after = DateTime::Now();

    std::vector<std::string> problems;
    SaveGameData stored =
        SaveGameData::FromJson(nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString("SaveGameData")), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_GE(stored.LastOfflineDateTime, before);
    EXPECT_LE(stored.LastOfflineDateTime, after);
    EXPECT_EQ(stored.Units, save.Units);
    RestartProgram();
  }
}

// Three outcomes are told apart: the marker is found, a page arrives without it, or no page
// arrives. The last covers an error status, a missing page, a closed port and an empty address.
// Both kinds of failure set the same flag and differ only in the log line.
TEST_F(MainControllerTest, TheProbePageCountsOnlyWithItsMarkerInTheFirstEightyCharacters) {
  LoopbackServer server;
  const std::string marker = "<html itemscope itemtype=\"http://schema.org/WebPage\"><body>ok</body></html>";
  server.Put("probe.html", marker);
  // The marker starts at index 80, just behind the block of indexes 0 to 79, so this page fails
  // although it contains the marker. In probe.html the opening tag is 53 characters long and fits.
  server.Put("late.html", std::string(80, ' ') + marker);
  server.Put("plain.html", "<html><body>Nothing to see here.</body></html>");
  server.Put("short.html", "hi");
  ASSERT_TRUE(server.Start());
  StartShell();

  // A short 2xx body is padded with NUL to exactly 80 characters.
  std::string block = MainController::GetHtmlFromUri(server.Url("/short.html"));
  // Asserted first because the checks below index up to 79, the last character of the block.
  ASSERT_EQ(block.size(), MainController::kProbeBlock);
  EXPECT_EQ(block.substr(0, 2), "hi");
  EXPECT_EQ(block[2], '\0');
  EXPECT_EQ(block[79], '\0');

  struct Case {
    std::string url;
    bool fails;
    const char* logLine;
  };
  const Case cases[] = {
      {server.Url("/probe.html"), false, "Connect Internet success!"},
      {server.Url("/late.html"), true, "Not Found Connection!"},
      {server.Url("/plain.html"), true, "Not Found Connection!"},
      {server.Url("/probe.html?fail=503"), true, "No Connection!"},
      {server.Url("/missing.html"), true, "No Connection!"},
      {"http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/", true, "No Connection!"},
      {"", true, "No Connection!"},  // no probe address configured
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    MainController::SetProbeUrl(c.url);
    // Preset to the opposite of what is expected, so a check that forgot to write the flag would
    // fail the case.
    GameInfo::IsLastestCheckInternetFail = !c.fails;
    log->Clear();
    Main().CheckInternetConnect();
    EXPECT_EQ(GameInfo::IsLastestCheckInternetFail, c.fails);
    EXPECT_TRUE(log->Has(c.logLine));
  }
}

TEST_F(MainControllerTest, TheDevServersSampleSiteHasAProbePageAndOneWithoutTheMarker) {
  tools::DevServer server;
  tools::DevServer::Options options;
  options.root = tools::DevServer::SampleSite();
  ASSERT_TRUE(server.Start(options));
  StartShell();
  // The first page clears the failure flag and the second has to set it again, so the flag must
  // change between the two passes.
  for (auto [path, fails] : {std::pair{"/", false}, std::pair{"/plain.html", true}}) {
    SCOPED_TRACE(path);
    MainController::SetProbeUrl(server.Url(path));
    Main().CheckInternetConnect();
    EXPECT_EQ(GameInfo::IsLastestCheckInternetFail, fails);
  }
  server.Stop();
}

// The answer and the flag are opposites: unreachable returns false and sets the flag, reachable
// returns true and clears it. A mobile data connection counts as reachable.
TEST_F(MainControllerTest, UnreachableNetworkFailsTheCheckAndSaysSo) {
  StartShell();
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(Main().CheckInternetReachable());
  EXPECT_TRUE(GameInfo::IsLastestCheckNetworkFail);
  EXPECT_TRUE(log->Has("Error. Check internet connection!"));
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(Main().CheckInternetReachable());
  EXPECT_FALSE(GameInfo::IsLastestCheckNetworkFail);
}

TEST_F(MainControllerTest, RepeatedFetchDoneInitialisesAdsOnceAndLeavesTheFetchedValues) {
  StartShell();
  ASSERT_TRUE(Advertisements::initialized);
  // The start itself has already initialised the ads once. The two events below must leave this
  // count at 1.
  EXPECT_EQ(log->Count("Admob Start Initialization"), 1);

  KXRemoteConfig* remote = KXMOD::RemoteConfig();
  ASSERT_NE(remote, nullptr);
  // Replaces the value of a key that is already in the list. An unknown key is not added, so the
  // list would stay as it is.
  auto setRemote = [remote](const std::string& key, const std::string& value) {
    for (auto& config : remote->CustomConfigs)
      if (config.key == key) config.value = value;
  };
  setRemote(CUSTOM_REMOTE_CONFIG_KEY::GemWinLevel, "77");
  KXMOD::Instance()->OnRemoteFetchDoneEvent.Invoke();
  setRemote(CUSTOM_REMOTE_CONFIG_KEY::GemWinLevel, "91");
  KXMOD::Instance()->OnRemoteFetchDoneEvent.Invoke();
  // The settings are looked at a few frames after the events. The second value, 91, has to win
  // over 77, which shows that a repeated event reads the values again.
  Step(5);
  EXPECT_EQ(GameConfig::Instance().gemWinLevel, 91);
  EXPECT_EQ(log->Count("Admob Start Initialization"), 1);
}

TEST_F(MainControllerTest, AdEventsReachAnalyticsAndCountTheViews) {
  StartShell();
  Advertisements* ads = Advertisements::Instance();
  auto& save = DataManager::Instance().SaveGameData;
  // The start values make the views land on milestones. The interstitial raises its count to 1 and
  // the total to 1 + 9 = 10, then the rewarded ad raises its own count from 9 to 10. In the other
  // order the total would be 10 after the rewarded ad and the interstitial would make it 11.
  save.NumInterAdView = 0;
  save.NumVideoAdView = 9;
  log->Clear();
  ads->OnInterstitialShow.Invoke("Admob", "Victory");
  ads->OnRewardedShow.Invoke("Admob", "BuyMelee");
  // A failed load is reported to analytics but is not a view, so the interstitial count stays at
  // 1.
  ads->OnInterstitialLoadFailed.Invoke("Admob", AdLoadFailedData{"sim.ads", "3", "No fill.", "", ""});
  ads->OnPaid.Invoke("Admob", "Banner", AdPaidData{0, 0.5, 500000, "USD", "", "unit-a", "Simulated"});
  EXPECT_EQ(save.NumInterAdView, 1);
  EXPECT_EQ(save.NumVideoAdView, 10);
  // The counts: the campaign events (at their milestones), the total of both, and the
  // milestones as user properties.
  for (const char* text : {"ad_inter_show", "Victory", "campaign_ad_inter_view_1", "campaign_ad_total_view_10",
                           "campaign_ad_video_view_10", "property_view_ad_inter : 1", "property_view_ad_reward : 10",
                           "ad_video_show", "BuyMelee", "ad_inter_load_failed", "ad_impression_admob"})
    EXPECT_TRUE(log->Contains(text)) << text;
}

TEST_F(MainControllerTest, TheStoreLinkNamesTheApplication) {
  StartShell();
  Main().OpenAppInStore();
  // Asserted first, since reading the last entry of an empty list is undefined.
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  EXPECT_EQ(engine::Application::openedUrls().back(), "market://details?id=" + engine::Application::identifier());
}

}  // namespace

// Placement synchronisation and the downloader against a promotion server on loopback:
// versions, missing files, vanished packages, batches of two, the two callbacks, failed
// requests, refused answers and names that would leave the cache folder.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "services/cross_promo/kx_downloader.h"
#include "services/cross_promo/server_communication.h"
#include "tests/services/cross_promo/cross_promo_fixture.h"

namespace {

using nlohmann::json;

// Covers an image (type 0) and a clip (type 1) starting from an empty cache, from the served list
// to the files on disk and the marks in the saved record.
TEST_F(CrossPromoTest, FirstSynchronisationDownloadsEveryFileAndMarksTheRecords) {
  Serve(json::array({Record("com.a", "a.png"), Record("com.v", "clip.mp4", 1)}));
  auto* c = Sync();
  // Two files arrive, yet each callback runs once: one for the first finished file, the other when
  // the whole list is through.
  EXPECT_EQ(c->one, 1);
  EXPECT_EQ(c->all, 1);
  ASSERT_EQ(Saved().size(), 2u);
  for (auto& [package, record] : Saved()) {
    EXPECT_TRUE(record.download_success) << package;
    EXPECT_EQ(record.placement_id, "default_list");
    EXPECT_TRUE(std::filesystem::exists(CacheFile(record.unique_hash))) << package;
  }
  // The record carries the name computed from its address, placement and type, so the same inputs
  // lead back to the same file on a later run.
  EXPECT_EQ(Saved()["com.v"].unique_hash, HashOf("clip.mp4", 1));
  EXPECT_TRUE(Saved()["com.v"].unique_hash.ends_with(".mp4"));
  EXPECT_TRUE(log->Has("Request download done: default_list " + server.Url("/promo/a.png")));
}

// Package com.a goes from version 1 with a.png to version 2 with b.png. The address changes, so
// the cache name changes too, and the old file would stay behind if it were not deleted.
TEST_F(CrossPromoTest, HigherVersionDeletesTheOldFileAndDownloadsUnderTheNewName) {
  Serve(json::array({Record("com.a", "a.png", 0, 1)}));
  Sync();
  // Copied as a string, because the next synchronisation overwrites the saved entry with the new
  // name.
  std::string oldHash = Saved()["com.a"].unique_hash;
  ASSERT_TRUE(std::filesystem::exists(CacheFile(oldHash)));

  // Replaces the served list; the new container made by Sync then asks the server again and meets
  // the higher version.
  Serve(json::array({Record("com.a", "b.png", 0, 2)}));
  auto* c = Sync();
  EXPECT_EQ(c->all, 1);
  const CrossPromoData& entry = Saved()["com.a"];
  EXPECT_EQ(entry.v, 2);
  EXPECT_EQ(entry.unique_hash, HashOf("b.png"));
  EXPECT_TRUE(entry.download_success);
  EXPECT_FALSE(std::filesystem::exists(CacheFile(oldHash)));
  EXPECT_TRUE(std::filesystem::exists(CacheFile(entry.unique_hash)));
}

// An equal version alone does not make a record up to date: its file must also exist, otherwise it
// is fetched again.
TEST_F(CrossPromoTest, SameVersionWithItsFileDeletedIsDownloadedAgain) {
  Serve(json::array({Record("com.a", "a.png")}));
  Sync();
  std::filesystem::remove(CacheFile(HashOf("a.png")));
  Sync();
  // The server's request list covers both synchronisations, so 2 means one download from each.
  EXPECT_EQ(RequestsOf("/promo/a.png"), 2);
  EXPECT_TRUE(std::filesystem::exists(CacheFile(HashOf("a.png"))));
  EXPECT_TRUE(log->Has("NOT FOUND FILE " + HashOf("a.png")));
}

TEST_F(CrossPromoTest, UpToDateCacheDownloadsNothingAndCallsBothCallbacksAtOnce) {
  Serve(json::array({Record("com.a", "a.png")}));
  Sync();
  // This second container has its own counters, so the two checks of 1 below belong to a
  // synchronisation that had nothing to download. A view waiting for the callbacks is released all
  // the same.
  auto* c = Sync();
  // Still the single request of the first synchronisation.
  EXPECT_EQ(RequestsOf("/promo/a.png"), 1);
  EXPECT_EQ(c->one, 1);
  EXPECT_EQ(c->all, 1);
}

TEST_F(CrossPromoTest, VanishedPackageLosesItsFileAndEntry) {
  Serve(json::array({Record("com.a", "a.png"), Record("com.b", "b.png")}));
  Sync();
  // The list now lacks com.b. A package missing from a successful answer loses both its entry and
  // its file, while com.a stays untouched.
  Serve(json::array({Record("com.a", "a.png")}));
  Sync();
  EXPECT_EQ(Saved().count("com.b"), 0u);
  EXPECT_FALSE(std::filesystem::exists(CacheFile(HashOf("b.png"))));
  EXPECT_TRUE(std::filesystem::exists(CacheFile(HashOf("a.png"))));
}

TEST_F(CrossPromoTest, FailedRedownloadOfAKnownRecordLeavesItUnshown) {
  Serve(json::array({Record("com.a", "a.png", 0, 1)}));
  Sync();
  // The query makes the server fail the download of version 2. The check below would find a stale
  // true if the mark from version 1 were kept.
  Serve(json::array({Record("com.a", "a.png?fail=500", 0, 2)}));
  Sync();
  // Its old file was deleted for the new version, which never came: not downloaded.
  EXPECT_FALSE(Saved()["com.a"].download_success);
}

// Downloads go in batches of two, and the next batch starts when the current one has finished.
// With five records the remaining count runs 5 - 2 = 3, 3 - 2 = 1, 1 - 1 = 0.
TEST_F(CrossPromoTest, FiveRecordsStartTwoTwoAndOneAtATime) {
  Serve(json::array({Record("p1", "a.png"), Record("p2", "b.png"), Record("p3", "c.png"), Record("p4", "d.png"),
                     Record("p5", "e.png")}));
  Sync();
  std::vector<std::string> steps;
  for (auto& line : log->Texts()) {
    if (line.rfind("Send Request Download: ", 0) == 0) steps.push_back("send");
    // The searched prefix is 31 characters long, so substr(31) leaves just the remaining count,
    // such as "3".
    if (line.rfind("All Download Finish, remaining ", 0) == 0) steps.push_back(line.substr(31));
  }
  // The order matters as much as the counts: a third "send" before the "3" would mean that the
  // second batch did not wait for the first.
  EXPECT_EQ(steps, (std::vector<std::string>{"send", "send", "3", "send", "send", "1", "send", "0"}));
  EXPECT_TRUE(log->Has("Check One Call Back: Action Action"));
  EXPECT_EQ(log->Count("+++SAVE PATH: " + CrossPromoHelper::GetSavePath(HashOf("c.png"))), 1);
}

// p1 fails in the first batch beside p2, and p3 follows in the second. The first-file callback
// waits for a success and is not repeated for p3.
TEST_F(CrossPromoTest, FirstFileCallbackRunsOncePerDownloadEvenWhenFailuresComeFirst) {
  Serve(json::array({Record("p1", "a.png?fail=404"), Record("p2", "b.png"), Record("p3", "c.png")}));
  auto* c = Sync();
  EXPECT_EQ(c->one, 1);
  EXPECT_EQ(c->all, 1);
  EXPECT_FALSE(Saved()["p1"].download_success);
  EXPECT_TRUE(Saved()["p2"].download_success);
}

// Three ways to fail: an error status, an answer that is cut off, and a file the server does not
// have. With no success there is no first file, but the all-files callback still has to run or the
// view would wait on.
TEST_F(CrossPromoTest, EveryRequestFailingNeverCallsFirstFileButStillAllFiles) {
  Serve(json::array({Record("p1", "a.png?fail=500"), Record("p2", "b.png?cut=5"), Record("p3", "missing.png")}));
  auto* c = Sync();
  EXPECT_EQ(c->one, 0);
  EXPECT_EQ(c->all, 1);
  for (auto& [package, record] : Saved()) {
    EXPECT_FALSE(record.download_success) << package;
    // The cut answer is the telling case here, since some of its bytes may already have arrived.
    EXPECT_FALSE(std::filesystem::exists(CacheFile(record.unique_hash))) << "no partial file for " << package;
  }
  bool warned = false;
  // Looks for a warning that starts with the failed address followed by " | "; the level and the
  // prefix must match on the same line.
  for (auto& line : log->Lines())
    warned |= line.level == engine::LogLevel::Warning && line.text.rfind(server.Url("/promo/a.png?fail=500") + " | ", 0) == 0;
  EXPECT_TRUE(warned);
}

// An answer with success false parses well but must not be taken as an empty list, which would
// delete the files of all packages as vanished.
TEST_F(CrossPromoTest, SuccessFalseLogsAndKeepsTheCachedFiles) {
  Serve(json::array({Record("com.a", "a.png")}));
  Sync();
  Serve(json::array(), false);
  // The all-files callback never comes here, so the wait is limited to 30 frames instead of the
  // default 120.
  auto* c = Sync(30);
  EXPECT_TRUE(log->Has("RESPON DATA FALSE"));
  EXPECT_EQ(c->all, 0);
  EXPECT_FALSE(c->IsGetDataSuccess());
  EXPECT_TRUE(std::filesystem::exists(CacheFile(HashOf("a.png"))));
  EXPECT_EQ(Saved().count("com.a"), 1u);
}

TEST_F(CrossPromoTest, BodiesThatDoNotParseCallNothingAndCrashNothing) {
  // The bodies fail at different depths: no JSON, an array as root, data that is a number, success
  // as text, a version as text, and a record that is a number.
  const char* bodies[] = {"not json at all", "[1, 2]", R"({"success": true, "data": 5})",
                          R"({"success": "yes", "data": []})", R"({"success": true, "data": [{"v": "two"}]})",
                          R"({"success": true, "data": [7]})"};
  KXCrossPromo::Initialize(false);
  for (const char* body : bodies) {
    ServeBody(body);
    // Cleared for each body, so an error line left by the previous one cannot satisfy the checks.
    log->Clear();
    int succeeded = 0, failed = 0;
    ServerCommunication::Instance()->GetAPICrossData(
        "default_list", [&](const CrossPromoServerResponse&) { ++succeeded; }, [&](const std::string&) { ++failed; });
    Step(3);
    // Neither callback runs: an answer that arrives but does not parse is reported in the log
    // alone, not through the failure callback.
    EXPECT_EQ(succeeded + failed, 0) << body;
    bool error = false;
    for (auto& line : log->Lines()) error |= line.level == engine::LogLevel::Error && line.text.find("does not parse") != std::string::npos;
    EXPECT_TRUE(error) << body;
    EXPECT_TRUE(log->Has(body)) << "the body is logged first";
  }
}

TEST_F(CrossPromoTest, RequestsUseTheProtocolsAddressesAndReportFailures) {
  // The identifier becomes the package_name in the address, so it is set before the address is
  // built.
  engine::Application::SetIdentifier("com.kx.mergebattle");
  CrossPromoManager::Instance()->Initialize();
  // The placement stands last and unescaped. That is what lets "default_list&fail=503" below add a
  // further query parameter.
  EXPECT_EQ(ServerCommunication::CrossDataUrl("default_list"),
            server.Url("/v2/crossApps?package_name=com.kx.mergebattle&operation=0&placement=default_list"));
  EXPECT_EQ(ServerCommunication::VersionUrl(), server.Url("/v2/version"));

  server.Put("v2/version.json", R"({"version": 7})");
  // Starts at -1, which is neither the 7 served nor the 0 of a default answer, so a callback that
  // never runs shows up.
  int version = -1;
  ServerCommunication::Instance()->GetCrossAdVersion([&](const CrossPromoVersionData& v) { version = v.version; }, {});
  Step(3);
  EXPECT_EQ(version, 7);
  EXPECT_EQ(RequestsOf("/v2/version"), 1);

  // The dev server's switches ride on the placement, which goes into the query as it is.
  Serve(json::array({Record("com.a", "a.png")}));
  struct Case {
    std::string placement;
    bool succeeds;
  } cases[] = {{"default_list&fail=503", false}, {"default_list&cut=3", false}, {"default_list&delay_ms=50", true}};
  // Each request must end in exactly one callback: the success flag equals the expectation, and
  // the failure text is empty exactly when the request succeeds. The delayed answer counts as a
  // success.
  for (auto& c : cases) {
    log->Clear();
    std::string failure;
    bool succeeded = false;
    ServerCommunication::Instance()->GetAPICrossData(
        c.placement, [&](const CrossPromoServerResponse& r) { succeeded = r.success; },
        [&](const std::string& e) { failure = e; });
    Step(3);
    EXPECT_EQ(succeeded, c.succeeds) << c.placement;
    EXPECT_EQ(failure.empty(), c.succeeds) << c.placement;
    if (!c.succeeds) {
      ASSERT_FALSE(log->Lines().empty());
      EXPECT_TRUE(log->Has(failure)) << "the failure text is logged";
    }
  }
  // With the file gone the same address answers 404, and that status has to appear in the text
  // given to the failure callback. The success callback is left empty.
  std::filesystem::remove(server.root().path() / "v2/version.json");
  std::string versionFailure;
  ServerCommunication::Instance()->GetCrossAdVersion({}, [&](const std::string& e) { versionFailure = e; });
  Step(3);
  EXPECT_NE(versionFailure.find("404"), std::string::npos) << versionFailure;
}

TEST_F(CrossPromoTest, NoDomainReachesNoServerAndShowsNothing) {
  // Removes the domain stored by SetUp, so the container has no address to ask.
  engine::PlayerPrefs::DeleteKey(CrossPromoManager::PLAYER_PREF_SAVE_DOMAIN);
  Serve(json::array({Record("com.a", "a.png")}));
  // The callback stays away, so the wait always uses up its limit, here 20 frames.
  auto* c = Sync(20);
  EXPECT_EQ(c->all, 0);
  EXPECT_EQ(RequestsOf("/v2/crossApps"), 0);
  EXPECT_TRUE(Saved().empty());
}

// Calls the downloader directly, because names computed by CreateUniqueHash for a plain placement
// would never have these shapes.
TEST_F(CrossPromoTest, NamesAndAddressesThatLeaveTheCacheFolderAreRefused) {
  // The folder is made beforehand, so that a missing directory cannot be the reason why nothing is
  // written.
  std::filesystem::create_directories(CrossPromoHelper::FolderSavePath());
  std::ofstream(dataDir.path() / "keep.txt") << "player data";
  // The first four pair a bad name with a good address, the last two a good name with a bad
  // address, so each case is refused for one reason. The empty name and ".." count as bad as well.
  struct Case {
    std::string hash, url;
  } cases[] = {
      {"../escaped.png", server.Url("/promo/a.png")},
      {"sub/inner.png", server.Url("/promo/a.png")},
      {"..", server.Url("/promo/a.png")},
      {"", server.Url("/promo/a.png")},
      {"fine.png", "file://" + (dataDir.path() / "keep.txt").string()},
      {"fine2.png", "ftp://127.0.0.1/a.png"},
  };
  std::vector<CrossPromoData> records;
  for (auto& c : cases) {
    CrossPromoData d;
    d.unique_hash = c.hash;
    d.url_asset = c.url;
    // The size before the push gives the packages p0 to p5.
    d.package_name = "p" + std::to_string(records.size());
    records.push_back(d);
  }
  int all = 0;
  KXDownloader::Instance()->Download(records, "default_list", {}, [&] { ++all; });
  Step(10);
  // Refused records count as finished: the all-files callback runs once although nothing was
  // requested.
  EXPECT_EQ(all, 1);
  EXPECT_FALSE(std::filesystem::exists(dataDir.path() / "escaped.png"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(CrossPromoHelper::FolderSavePath()) / "fine.png"));
  EXPECT_EQ(RequestsOf("/promo/a.png"), 0);
  int refused = 0;
  // Each matching line adds 1, so the total has to be 4 refused names plus 2 refused addresses.
  for (auto& line : log->Lines()) refused += line.text.rfind("[KXDownloader] Refused", 0) == 0;
  EXPECT_EQ(refused, 6);

  // From the cache folder this name leads to the keep.txt written above, so deletion needs the
  // same check on names as downloading.
  KXDownloader::Instance()->DeleteFile("../keep.txt");
  EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "keep.txt"));
  // A placement name with a folder in it makes names that are refused the same way.
  EXPECT_FALSE(CrossPromoHelper::IsCacheFileName(CrossPromoHelper::CreateUniqueHash("x", "../../evil", 0)));
}

TEST_F(CrossPromoTest, DeletingAMissingFileSaysSoAndChangesNothing) {
  // A missing file is an ordinary case for DeleteFile: it logs the name and returns.
  KXDownloader::Instance()->DeleteFile("default_list_ABC");
  EXPECT_TRUE(log->Has("NOT FOUND FILE default_list_ABC"));
}

}  // namespace

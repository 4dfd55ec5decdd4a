// The manager's stored record and domain, the cache names, and what a click opens.
#include <fstream>

#include <gtest/gtest.h>

#include "platform/android/android_bridge.h"
#include "platform/sdk/remote_config/remote_config_client.h"
#include "services/cross_promo/cross_promo_item.h"
#include "tests/services/cross_promo/cross_promo_fixture.h"

namespace {

using nlohmann::json;

// Cache names have the form placement, underscore, uppercase MD5 of the address. Types 1 and 2 add
// ".mp4" and type 0 adds nothing, so the extension comes from the record's type and not from the
// address.
TEST_F(CrossPromoTest, CacheNamesAreThePlacementAndTheUppercaseDigest) {
  EXPECT_EQ(CrossPromoHelper::CreateMD5("abc", "default_list"), "default_list_900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(CrossPromoHelper::CreateUniqueHash("abc", "default_frame", 1), "default_frame_900150983CD24FB0D6963F7D28E17F72.mp4");
  EXPECT_EQ(CrossPromoHelper::CreateUniqueHash("abc", "p", 2), CrossPromoHelper::CreateMD5("abc", "p") + ".mp4");
  EXPECT_EQ(CrossPromoHelper::CreateUniqueHash("abc", "p", 0), CrossPromoHelper::CreateMD5("abc", "p"));
  // Characters outside ASCII count as '?', as an ASCII encoder gives them.
  EXPECT_EQ(CrossPromoHelper::CreateMD5("a\xC3\xA9", "p"), CrossPromoHelper::CreateMD5("a?", "p"));
  // Cached files sit in a KXCrossPromo folder directly below the data directory, so a name
  // starting with "../" would land among the other stored data.
  EXPECT_EQ(CrossPromoHelper::GetSavePath("x"), (dataDir.path() / "KXCrossPromo" / "x").string());
}

// Follows one version number through the life of the record: 3 is loaded, 4 is set in memory and
// reaches the preference on resume, 5 reaches it on quit.
TEST_F(CrossPromoTest, StoredRecordIsLoadedAndWrittenBackOnResumeAndQuitOnly) {
  CrossPromoSaveData stored;
  stored.DictionaryAllCrossPromo["default_list"]["com.a"] = CrossPromoData{"http://127.0.0.1/a.png", "com.a", 0, 3, "h", true, "default_list"};
  // The record has to be in the preferences before Initialize, because that is when the manager
  // loads it.
  engine::PlayerPrefs::SetString("KXCrossPromoData", ToJson(stored).dump());
  KXCrossPromo::Initialize(false);
  auto* manager = CrossPromoManager::Instance();
  ASSERT_TRUE(manager->IsInitialized);
  EXPECT_EQ(manager->SavePromoData.DictionaryAllCrossPromo["default_list"]["com.a"].v, 3);

  manager->SavePromoData.DictionaryAllCrossPromo["default_list"]["com.a"].v = 4;
  // Parses the preference afresh on each call, so the checks see what was really written and not
  // the manager's copy in memory.
  auto storedV = [] {
    CrossPromoSaveData d;
    std::string error;
    EXPECT_TRUE(ParseSaveData(engine::PlayerPrefs::GetString("KXCrossPromoData"), d, error)) << error;
    return d.DictionaryAllCrossPromo["default_list"]["com.a"].v;
  };
  // Pausing must leave the stored 3 alone although memory already holds 4; the write comes with
  // the resume below.
  engine::Engine::Get().SendApplicationPause(true);
  EXPECT_EQ(storedV(), 3) << "not written when pausing";
  engine::Engine::Get().SendApplicationPause(false);
  EXPECT_EQ(storedV(), 4);
  manager->SavePromoData.DictionaryAllCrossPromo["default_list"]["com.a"].v = 5;
  engine::Engine::Get().SendApplicationQuit();
  EXPECT_EQ(storedV(), 5);
}

TEST_F(CrossPromoTest, UnreadableStoredRecordIsKeptAsideAndTheManagerStartsEmpty) {
  // The text breaks off inside the array, so the parser meets the end of input with brackets still
  // open.
  const std::string broken = R"({"DictionaryAllCrossPromo": {"default_list": [1, 2)";
  engine::PlayerPrefs::SetString("KXCrossPromoData", broken);
  KXCrossPromo::Initialize(false);
  EXPECT_TRUE(CrossPromoManager::Instance()->SavePromoData.DictionaryAllCrossPromo.empty());
  // The unreadable text is kept unchanged under a second key before the main key is given a record
  // that parses again, so nothing the player had stored is lost.
  EXPECT_EQ(engine::PlayerPrefs::GetString("KXCrossPromoData.unreadable"), broken);
  CrossPromoSaveData reread;
  std::string error;
  EXPECT_TRUE(ParseSaveData(engine::PlayerPrefs::GetString("KXCrossPromoData"), reread, error)) << "written back whole";
  bool logged = false;
  // One line has to satisfy both conditions: error level and the name of the key the old text was
  // moved to.
  for (auto& line : log->Lines()) logged |= line.level == engine::LogLevel::Error && line.text.find("KXCrossPromoData.unreadable") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(CrossPromoTest, RemoteDomainIsStoredAndSurvivesALaterEmptyValue) {
  // Setting defaults is asynchronous, so two frames pass before Initialize reads the value.
  sdk::RemoteConfigClient::DefaultInstance().SetDefaultsAsync({{"kx_cross_promo_domain", std::string("http://127.0.0.1:9")}});
  Step(2);
  KXCrossPromo::Initialize(false);
  EXPECT_TRUE(log->Has("CROSS DOMAIN FIREBASE CONFIG: http://127.0.0.1:9"));
  EXPECT_EQ(CrossPromoConst::ServerConfig::SERVER_DOMAIN(), "http://127.0.0.1:9");
  EXPECT_EQ(engine::PlayerPrefs::GetString("kx_cross_promo_domain"), "http://127.0.0.1:9");

  // The preferences outlive the restart while the remote default does not. An empty remote value
  // must therefore leave the stored domain in place instead of overwriting it.
  Restart();  // a later run whose fetch brought nothing
  KXCrossPromo::Initialize(false);
  EXPECT_TRUE(log->Has("CROSS DOMAIN FIREBASE CONFIG: "));
  EXPECT_EQ(CrossPromoConst::ServerConfig::SERVER_DOMAIN(), "http://127.0.0.1:9");
}

TEST_F(CrossPromoTest, LaterInitialiseTakesTheDomainFetchedSinceAndKeepsTheRecord) {
  // The fixture's SetUp stores a domain, which has to go first or the first Initialize would find
  // one.
  engine::PlayerPrefs::DeleteKey(CrossPromoManager::PLAYER_PREF_SAVE_DOMAIN);
  KXCrossPromo::Initialize(false);  // the first fetch-done event: nothing active yet
  EXPECT_EQ(CrossPromoConst::ServerConfig::SERVER_DOMAIN(), "");
  // Indexing the map creates an empty "kept" placement in memory. It serves as a marker: if the
  // second Initialize replaced the record with the stored one, the count below would be 0.
  CrossPromoManager::Instance()->SavePromoData.DictionaryAllCrossPromo["kept"];
  sdk::RemoteConfigClient::DefaultInstance().SetDefaultsAsync({{"kx_cross_promo_domain", server.Url("")}});
  Step(2);
  KXCrossPromo::Initialize(false);  // the second one, values active
  EXPECT_EQ(CrossPromoConst::ServerConfig::SERVER_DOMAIN(), server.Url(""));
  EXPECT_EQ(CrossPromoManager::Instance()->SavePromoData.DictionaryAllCrossPromo.count("kept"), 1u)
      << "the record is loaded once only";
}

// A cell with a button, clicked as a player would.
struct ClickCase {
  // Handed to KXCrossPromo::Initialize. With false the click is still reported, but no package is
  // launched and no address opened, whether or not the package is installed.
  bool openPackageDefault;
  bool installed;
  // What the Android bridge must have recorded after the click: an installed package is launched
  // by name, while one that is not installed leads to its market address.
  std::vector<std::string> launched;
  std::vector<std::string> opened;
};

TEST_F(CrossPromoTest, ClicksReachTheCallbackAndOpenOnlyWhenAllowed) {
  // The temporary stream is closed at the end of the statement, so the list is complete on disk
  // before ReloadInstalledApps reads it. It is written once and serves all four cases, across
  // their restarts.
  std::ofstream(dataDir.path() / "installed_apps.json") << R"({"packages": ["com.kx.installed"]})";
  ClickCase cases[] = {
      {false, true, {}, {}},
      {false, false, {}, {}},
      {true, true, {"com.kx.installed"}, {}},
      {true, false, {}, {"market://details?id=com.kx.other"}},
  };
  for (auto& c : cases) {
    // A new engine per case keeps launches and openings of one case out of the next; the bridge,
    // the callback and the manager are then set up again.
    Restart();
    engine::InstallAndroidBridge();
    engine::AndroidBridge::Get().ReloadInstalledApps();
    std::vector<AdInfo> clicks;
    KXCrossPromo::OnAdListClick() = [&](const AdInfo& info) { clicks.push_back(info); };
    KXCrossPromo::Initialize(c.openPackageDefault);
    engine::GameObject* go;
    {
      engine::Engine::ConstructionScope scope;
      go = engine::GameObject::Create("Cell");
      go->AddComponent<engine::Button>();
      go->AddComponent<CrossPromoItem>();
    }
    Step();
    CrossPromoData record{"http://127.0.0.1/x.png", c.installed ? "com.kx.installed" : "com.kx.other", 0, 1, "none", true,
                          "default_list"};
    // Init gives the cell its record and must come before the click, which reports that record's
    // package and placement.
    go->GetComponent<CrossPromoItem>()->Init(record);
    go->GetComponent<engine::Button>()->onClick.Invoke();
    // Asserted and not just expected, since the next lines index the first click.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].package_name, record.package_name);
    EXPECT_EQ(clicks[0].placement_id, "default_list");
    EXPECT_EQ(engine::AndroidBridge::Get().LaunchedPackages(), c.launched);
    EXPECT_EQ(engine::AndroidBridge::Get().OpenedUrls(), c.opened);
  }
}

}  // namespace

// The crash trials' check of a data folder: a store that holds what was committed is
// sound; an older value is lost; a record that does not read, or a damaged file, is corrupt.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/prefs.h"
#include "tests/support/engine_fixture.h"
#include "tools/crashtest/store_check.h"

namespace {
using engine::PlayerPrefs;
namespace fs = std::filesystem;

const std::string kUser = R"({"CurrentLevel":3,"Gem":40})";
const std::string kUserLater = R"({"CurrentLevel":4,"Gem":65})";

class StoreCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = (dir.path() / "data").string();
    fs::create_directories(data);
  }
  void TearDown() override { PlayerPrefs::Close(); }

  // Writes the values as the program would, with the commit log on.
  void Write(const std::vector<std::pair<std::string, std::string>>& values) {
    ::setenv(PlayerPrefs::CommitLogVariable, (dir.path() / "commits.log").c_str(), 1);
    PlayerPrefs::Close();
    engine::Application::Reset(data);
    for (auto& [key, value] : values) PlayerPrefs::SetString(key, value);
    PlayerPrefs::Close();
    ::unsetenv(PlayerPrefs::CommitLogVariable);
  }
  crashtest::StoreVerdict Check() {
    crashtest::CommitHistory history;
    history.ReadFile((dir.path() / "commits.log").string());
    return crashtest::CheckStore(data, (dir.path() / "scratch").string(), history);
  }
  // Sets a key behind the log's back, as a lost or corrupting write would.
  void Plant(const std::string& key, const std::string& value) {
    engine::Application::Reset(data);
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::Close();
  }

  testing_support::TempDir dir;
  std::string data;
};

TEST_F(StoreCheckTest, StoreHoldingItsLastCommitsIsSound) {
  Write({{"UserData", kUser}, {"UserData", kUserLater}, {"KXCrossPromoData", R"({"DictionaryAllCrossPromo":{}})"}});
  auto verdict = Check();
  EXPECT_TRUE(verdict.sound()) << (verdict.lost.empty() ? "" : verdict.lost[0])
                               << (verdict.corrupt.empty() ? "" : verdict.corrupt[0]);
  EXPECT_EQ(verdict.keys, 2u);
}

TEST_F(StoreCheckTest, OlderValueIsLost) {
  Write({{"UserData", kUser}, {"UserData", kUserLater}});
  Plant("UserData", kUser);
  auto verdict = Check();
  ASSERT_EQ(verdict.lost.size(), 1u);
  EXPECT_NE(verdict.lost[0].find("UserData"), std::string::npos);
  EXPECT_TRUE(verdict.corrupt.empty());
}

TEST_F(StoreCheckTest, RecordThatDoesNotReadIsCorruptEvenWhenCommitted) {
  Write({{"UserData", R"({"CurrentLevel":"three"})"}, {"SettingData", "{\"Sound\":tr"}});
  auto verdict = Check();
  EXPECT_EQ(verdict.corrupt.size(), 2u);
  EXPECT_TRUE(verdict.lost.empty());
}

TEST_F(StoreCheckTest, DamagedFileIsCorruptAndTheFolderIsLeftAsItWas) {
  Write({{"Blob", std::string(6000, 'x')}, {"Other", std::string(6000, 'y')}});
  // The store leaves its log at close: move the records into the file, so the damage below
  // hits pages that hold them (closing this connection removes the emptied log).
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((fs::path(data) / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  {
    std::fstream file(fs::path(data) / "prefs.sqlite", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096 + 8);
    std::string junk(300, '\x7f');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  auto before = fs::file_size(fs::path(data) / "prefs.sqlite");
  auto verdict = Check();
  EXPECT_FALSE(verdict.sound());
  EXPECT_FALSE(verdict.corrupt.empty());
  EXPECT_EQ(fs::file_size(fs::path(data) / "prefs.sqlite"), before);
  EXPECT_FALSE(fs::exists(fs::path(data) / "prefs.sqlite-wal"));
}

}  // namespace

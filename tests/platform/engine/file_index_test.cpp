// The folder listings behind asset look-ups: the same answers as asking the file system for
// each name, including files that appear or go right after a listing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/file_index.h"
#include "platform/engine/resources.h"
#include "tests/support/engine_fixture.h"

namespace {
namespace fs = std::filesystem;
using engine::FileIndex;

class FileIndexTest : public ::testing::Test {
 protected:
  void SetUp() override { FileIndex::Clear(); }
  void Touch(const std::string& name) { std::ofstream(dir.path() / name) << "x"; }
  // What the file system says, name by name, in the same order.
  int Expected(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
      std::error_code ec;
      if (!names[i].empty() && fs::is_regular_file(dir.path() / names[i], ec)) return static_cast<int>(i);
    }
    return -1;
  }
  testing_support::TempDir dir;
};

TEST_F(FileIndexTest, AnswersAsTheFileSystemDoes) {
  Touch("Panel.png");
  Touch("Panel.json");
  fs::create_directory(dir.path() / "Sub");
  fs::create_directory(dir.path() / "Sub.png");
  fs::create_symlink(dir.path() / "Panel.png", dir.path() / "Link.png");
  fs::create_symlink(dir.path() / "Sub", dir.path() / "DirLink.png");
  fs::create_symlink(dir.path() / "Gone", dir.path() / "Dangling.png");
  const std::vector<std::vector<std::string>> cases = {
      {"Panel", "Panel.png", "Panel.jpg"}, {"Panel.json", "Panel.json.png"}, {"Missing", "Missing.png"},
      {"Sub", "Sub.png", "Sub.jpg"},        {"Link", "Link.png"},             {"DirLink", "DirLink.png"},
      {"Dangling", "Dangling.png"},         {"", ".png"},                     {".", "..", "..png"},
  };
  for (int pass = 0; pass < 2; ++pass)  // listed, then from the kept listing
    for (auto& names : cases) EXPECT_EQ(FileIndex::FirstFileIn(dir.str(), names), Expected(names)) << names[0];
  EXPECT_EQ(FileIndex::FirstFileIn((dir.path() / "NoSuchFolder").string(), {"Panel.png"}), -1);
  EXPECT_EQ(FileIndex::FirstFileIn((dir.path() / "Panel.png").string(), {"x"}), -1) << "a file is no folder";
}

// A folder listed in the same instant a file is added or removed (its times may not move
// within the file system's clock tick) is listed again: no stale answer.
TEST_F(FileIndexTest, FileAddedOrRemovedJustAfterAListingIsSeen) {
  EXPECT_EQ(FileIndex::FirstFileIn(dir.str(), {"Art", "Art.png"}), -1);
  Touch("Art.png");
  EXPECT_EQ(FileIndex::FirstFileIn(dir.str(), {"Art", "Art.png"}), 1);
  fs::remove(dir.path() / "Art.png");
  EXPECT_EQ(FileIndex::FirstFileIn(dir.str(), {"Art", "Art.png"}), -1);

  // A settled folder's listing is kept; a change shows in the folder's times even when its
  // modification time is put back (the change time cannot be).
  const auto old = fs::last_write_time(dir.path()) - std::chrono::hours(1);
  fs::last_write_time(dir.path(), old);
  EXPECT_EQ(FileIndex::FirstFileIn(dir.str(), {"Art.png"}), -1);
  Touch("Art.png");
  fs::last_write_time(dir.path(), old);
  EXPECT_EQ(FileIndex::FirstFileIn(dir.str(), {"Art.png"}), 0);
}

// Through the asset root: the name as given wins, then the extensions in their order.
TEST_F(FileIndexTest, AssetLookUpsKeepWhichFileWins) {
  auto old = engine::Resources::AssetsRoot();
  engine::Resources::SetAssetsRoot(dir.path());
  fs::create_directories(dir.path() / "UI");
  for (const char* name : {"UI/Skin.jpg", "UI/Skin.png", "UI/Plain", "UI/Plain.png"}) std::ofstream(dir.path() / name) << "x";
  EXPECT_EQ(engine::Resources::ResolveFile("UI/Skin", {".png", ".jpg"}), dir.path() / "UI/Skin.png");
  EXPECT_EQ(engine::Resources::ResolveFile("UI/Skin", {".jpeg", ".jpg"}), dir.path() / "UI/Skin.jpg");
  EXPECT_EQ(engine::Resources::ResolveFile("UI/Plain", {".png"}), dir.path() / "UI/Plain");
  EXPECT_FALSE(engine::Resources::ResolveFile("UI/None", {".png"}));
  EXPECT_FALSE(engine::Resources::ResolveFile("UI", {".png"})) << "a folder is no asset";
  engine::Resources::SetAssetsRoot(old);
}

}  // namespace

// The HUD's gem counter and level progress bar.
#include <gtest/gtest.h>

#include "game/config/game_config.h"
#include "game/enemies/environment_manager.h"
#include "game/save/data_manager.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "tests/support/engine_fixture.h"
#include "ui/hud/gem_box.h"
#include "ui/hud/level_progress.h"
#include "ui/hud/level_status.h"

namespace {

using engine::GameObject;

// Checks two widgets that take their numbers from shared state: the gem counter reads the balance
// in the user data, and the progress bar reads the current level there and the section size in the
// game configuration. Each test therefore changes that state first and only then asks the widget
// to update. The gem tests advance time to look at the label during and after a count. The
// progress tests build a small canvas with four themed maps and a marker prefab, then compare the
// section, markers and theme icons for several levels.
class GemBoxTest : public testing_support::EngineTest {
 protected:
  GemBox* Make(int64_t balance) {
    // Set before the counter exists, since it takes its first value from the user data on
    // creation.
    DataManager::Instance().UserData.SetGem(balance);
    auto* go = GameObject::Create("GemBox");
    label = go->AddComponent<engine::Text>();
    auto* box = go->AddComponent<GemBox>();
    box->gemValue = label;
    Step();
    return box;
  }
  engine::Text* label = nullptr;
};

TEST_F(GemBoxTest, CountsFromTheShownValueWhenTheBalanceChangesAgainMidCount) {
  GemBox* box = Make(0);
  box->UpdateGemImmediately(0);
  EXPECT_EQ(label->text, "0");

  DataManager::Instance().UserData.SetGem(1000);
  // The new balance is not passed in, so the counter has to read its target of 1000 from the user
  // data.
  box->UpdateGem(0, 1.0f);
  EXPECT_EQ(box->currentGem(), 1000);  // the target is taken at once
  RunSeconds(0.5);
  const int64_t halfway = box->displayedGem();
  // Both bounds are asserted because the jump check below needs a count that is really in
  // progress.
  ASSERT_GT(halfway, 0);
  ASSERT_LT(halfway, 1000);

  // The second count starts where the first one stands, not at the first target.
  DataManager::Instance().UserData.SetGem(500);
  box->UpdateGem(0, 1.0f);
  Step();
  // The allowance of 60 covers the movement of a single frame; a count restarted from the old
  // target of 1000 would land far outside it.
  EXPECT_LE(std::abs(box->displayedGem() - halfway), 60) << "jumped from " << halfway << " to " << box->displayedGem();

  // Longer than the 1 s count, so it must have finished on the second target.
  RunSeconds(1.2);
  EXPECT_FALSE(box->IsCounting());
  EXPECT_EQ(box->displayedGem(), 500);
  EXPECT_EQ(label->text, "500");
}

TEST_F(GemBoxTest, ShowsEveryStepInTheMoneyFormat) {
  GemBox* box = Make(1200);
  EXPECT_EQ(box->currentGem(), 1200);  // taken when the counter is created
  box->UpdateGemImmediately(1200);
  EXPECT_EQ(label->text, "1.2K");
  DataManager::Instance().UserData.SetGem(2500000);
  box->UpdateGem(0, 0.5f);
  RunSeconds(0.25);
  // Halfway from 1200 to 2500000 the text must already carry a K or M suffix; a plain number would
  // mean that the format is applied only at the end.
  EXPECT_NE(label->text.find_first_of("KM"), std::string::npos) << label->text;
  RunSeconds(0.5);
  EXPECT_EQ(label->text, "2.5M");
}

class LevelProgressTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The builder captures the fixture and reads its two sprites when it runs, so it must not be
    // run once this test object is gone.
    engine::Resources::RegisterPrefab("TestMarker", [this](GameObject& root) {
      root.AddComponent<engine::RectTransform>();
      auto* status = root.AddComponent<LevelStatus>();
      status->image = root.AddComponent<engine::Image>();
      status->clearedImage = cleared;
      status->unclearedImage = uncleared;
    });
    auto* env = GameObject::Create("Environment")->AddComponent<EnvironmentManager>();
    // The order matters, as a section picks its map by index: 0 Grass, 1 Sand, 2 Snow, 3 Lava.
    for (const char* name : {"Grass", "Sand", "Snow", "Lava"}) {
      auto map = std::make_shared<MapData>();
      map->name = name;
      map->icon = std::make_shared<engine::Sprite>();
      map->icon->name = name;
      env->mapReference.push_back(map);
    }
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* bar = GameObject::Create("Progress", canvas->transform());
    progress = bar->AddComponent<LevelProgress>();
    // These references are filled in before the first step, so the bar never runs a frame without
    // them.
    progress->leftTheme = GameObject::Create("Left", bar->transform())->AddComponent<engine::Image>();
    progress->rightTheme = GameObject::Create("Right", bar->transform())->AddComponent<engine::Image>();
    progress->levels = GameObject::Create("Levels", bar->transform());
    progress->levelStatusTemplate = engine::Resources::LoadPrefab("TestMarker");
    Step();
  }
  std::vector<bool> Cleared() const {
    std::vector<bool> out;
    for (LevelStatus* s : progress->levelStatusList()) out.push_back(s->cleared());
    return out;
  }
  // Both sprites are blank, and the checks tell them apart by pointer, so they must be two
  // separate objects.
  engine::SpritePtr cleared = std::make_shared<engine::Sprite>();
  engine::SpritePtr uncleared = std::make_shared<engine::Sprite>();
  LevelProgress* progress = nullptr;
};

TEST_F(LevelProgressTest, ShowsTheSectionOfTheCurrentLevelWithItsClearedMarkers) {
  struct Case {
    int levelsPerSection, currentLevel, section, cleared;
    const char* left;
    const char* right;
  };
  // Levels count from zero: 23 with ten per section is section 2 with 3 cleared, and 10 opens
  // section 1 with none cleared. With five per section, 23 is section 4, past the four maps; both
  // sides then fall back to Grass, where wrapping around would have put Sand on the right.
  for (const Case& c : {Case{10, 23, 2, 3, "Snow", "Lava"}, Case{10, 0, 0, 0, "Grass", "Sand"},
                        Case{10, 9, 0, 9, "Grass", "Sand"}, Case{10, 10, 1, 0, "Sand", "Snow"},
                        Case{5, 23, 4, 3, "Grass", "Grass"}}) {
    SCOPED_TRACE(testing::Message() << "per section " << c.levelsPerSection << ", level " << c.currentLevel);
    GameConfig::Instance().levelsPerSection = c.levelsPerSection;
    DataManager::Instance().UserData.SetCurrentLevel(c.currentLevel);
    // Init makes one marker for each level of a section, so it has to follow the change of
    // levelsPerSection; UpdateProgress then marks them.
    progress->Init();
    progress->UpdateProgress();
    Step();
    // Asserted rather than expected, because the sprite check below reads the first marker.
    ASSERT_EQ(progress->levelStatusList().size(), static_cast<size_t>(c.levelsPerSection));
    EXPECT_EQ(progress->section(), c.section);
    std::vector<bool> expected(static_cast<size_t>(c.levelsPerSection), false);
    for (int i = 0; i < c.cleared; ++i) expected[static_cast<size_t>(i)] = true;
    EXPECT_EQ(Cleared(), expected);
    EXPECT_EQ(progress->levelStatusList()[0]->image->sprite, c.cleared > 0 ? cleared : uncleared);
    EXPECT_EQ(progress->leftTheme->sprite->name, c.left);
    EXPECT_EQ(progress->rightTheme->sprite->name, c.right);
  }
  // Markers made by an earlier Init are gone, not piled up.
  EXPECT_EQ(progress->levels->transform()->children().size(), 5u);
}

}  // namespace

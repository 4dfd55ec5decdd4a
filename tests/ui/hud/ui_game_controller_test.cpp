// The HUD on the game shell: the first-start gift, the layouts the level and the battle
// ask for, the entry animation, the win/lose caption, the banner area and the banner
// asked for once a run, the loading state of the ad button being asked for.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/hud_ui.h"
#include "game/config/game_config.h"
#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "tests/support/shell_fixture.h"
#include "ui/hud/gem_box.h"
#include "ui/hud/level_progress.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_victory.h"

namespace {
using testing_support::ShellTest;

constexpr const char* kBannerLine = "HUD: asking for the bottom banner (once a run)";

class HudTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    GameInfo::IsCalledShowBanner = false;  // a new run
  }
  UIGameController& Hud() { return *Main().UIGame.Get(); }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(HudTest, TheFirstStartSetsTheGiftAndLaterStartsPayNothing) {
  DataManager::Instance().UserData.SetGem(999);  // a stale value: the gift replaces it
  StartShell();
  const int64_t gift = GameConfig::Instance().gemGiftFirstOpen;
  auto& user = DataManager::Instance().UserData;
  EXPECT_EQ(user.Gem(), gift);
  EXPECT_TRUE(user.ReceiveFirstOpenGem());
  EXPECT_FALSE(user.IsFirstTimePlaying());
  EXPECT_EQ(Hud().GemBox->gemValue->text, std::to_string(gift));

  user.SetGem(3);
  RestartProgram();
  GameInfo::IsCalledShowBanner = false;
  StartShell();
  EXPECT_EQ(DataManager::Instance().UserData.Gem(), 3);
  EXPECT_EQ(Hud().GemBox->gemValue->text, "3");
}

TEST_F(HudTest, TheBannerIsAskedForOnceARunWhateverTheSceneLoads) {
  StartShell();
  RunSeconds(0.2);
  EXPECT_EQ(log->Count(kBannerLine), 1);
  for (int i = 0; i < 4; ++i) {
    Levels().LoadNextLevel();
    RunSeconds(0.5);
  }
  // A HUD built again in the same run does not ask again either.
  content::BuildHud();
  RunSeconds(0.2);
  EXPECT_EQ(log->Count(kBannerLine), 1);
  EXPECT_TRUE(GameInfo::IsCalledShowBanner);
}

TEST_F(HudTest, LayoutsSetOnlyTheElementsTheyName) {
  StartShell();
  RunSeconds(1.0);
  UIGameController& hud = Hud();
  struct Element {
    const char* name;
    engine::Component* c;
  };
  const std::vector<Element> elements{{"setting", hud.BtnSetting},     {"hint", hud.BtnHint},
                                      {"collection", hud.BtnCollection}, {"progress", hud.levelProgress},
                                      {"title", hud.LevelTitle},        {"gems", hud.GemBox}};
  struct Case {
    const char* layout;
    std::function<void()> apply;
    std::vector<bool> shown;  // in the order of `elements`; the start is all shown but the bar
  };
  const std::vector<Case> cases{
      {"fight", [&] { hud.SetUIOnFight(); }, {false, false, false, false, true, true}},
      {"coming soon", [&] { hud.SetUIComingSoon(); }, {false, false, false, false, true, true}},
      {"win", [&] { hud.SetUIOnWin(); }, {false, false, false, false, true, true}},
      {"delete", [&] { hud.SetUIOnDelete(); }, {false, false, false, false, false, false}},
      {"playing at once", [&] { hud.SetUIOnPlayingImmediately(); }, {true, true, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    hud.SetUIOnPlayingImmediately();
    c.apply();
    for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(Shown(elements[i].c), c.shown[i]) << elements[i].name;
  }
}

TEST_F(HudTest, TheEntryAnimationPopsTheButtonsBackAfterHalfASecond) {
  StartShell();
  RunSeconds(1.0);
  UIGameController& hud = Hud();
  DataManager::Instance().UserData.SetCurrentLevel(0);
  hud.SetUIOnPlaying();
  EXPECT_EQ(hud.LevelTitle->text, "Level " + std::to_string(Levels().CurrentLevel() + 1));
  Step(2);
  EXPECT_FALSE(Shown(hud.BtnSetting));
  RunSeconds(0.55);
  ASSERT_TRUE(Shown(hud.BtnSetting));
  EXPECT_LT(hud.BtnHint->gameObject()->transform()->localScale().x, 1.0f);
  RunSeconds(0.4);
  for (engine::Button* b : {hud.BtnSetting, hud.BtnHint, hud.BtnCollection})
    EXPECT_FLOAT_EQ(b->gameObject()->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(Shown(hud.levelProgress));  // refreshed but left hidden
  EXPECT_EQ(hud.levelProgress->section(), 0);

  // A fight started during the pause keeps its buttons hidden.
  hud.SetUIOnPlaying();
  Step(2);
  hud.SetUIOnFight();
  RunSeconds(1.0);
  EXPECT_FALSE(Shown(hud.BtnSetting));
}

TEST_F(HudTest, TitlesAndTheResultCaption) {
  StartShell();
  UIGameController& hud = Hud();
  hud.SetLevelTitle(22);
  EXPECT_EQ(hud.LevelTitle->text, "Level 23");
  hud.SetLevelBoss();
  EXPECT_EQ(hud.LevelTitle->text, "LEVEL BOSS");

  hud.SetUIResult(false);
  EXPECT_TRUE(Shown(hud.loseText->transform()));
  EXPECT_FALSE(Shown(hud.winText->transform()));
  EXPECT_FLOAT_EQ(hud.resultGroup->alpha, 0.0f);
  RunSeconds(0.5);
  EXPECT_GT(hud.resultGroup->alpha, 0.2f);
  EXPECT_LT(hud.resultGroup->alpha, 1.0f);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(hud.resultGroup->alpha, 1.0f);
  hud.SetUIResult(true);
  EXPECT_TRUE(Shown(hud.winText->transform()));
  EXPECT_FALSE(Shown(hud.loseText->transform()));
  hud.HideUIResult();
  EXPECT_FALSE(Shown(hud.resultGroup));
}

TEST_F(HudTest, TheBannerAreaTakesTheBannersSizeInCanvasUnits) {
  StartShell();
  UIGameController& hud = Hud();
  log->Clear();
  hud.SetSizeBannerAd(150.0f, 1080.0f);
  auto* canvas = engine::Canvas::RootOf(hud.PanelBannerAd);
  const float scale = canvas->scaleFactor();
  auto* rect = hud.PanelBannerAd->GetComponent<engine::RectTransform>();
  EXPECT_TRUE(hud.PanelBannerAd->activeSelf());
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 1080.0f / scale);
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 150.0f / scale + 10.0f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, engine::Screen::safeArea().x / scale);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f);
  EXPECT_TRUE(log->Contains("Set Size Banner Ad: 150 1080"));
}

TEST_F(HudTest, TheGemCounterFollowsTheWallet) {
  StartShell();
  DataManager::Instance().UserData.SetGem(100);
  Hud().GemBox->UpdateGemImmediately(100);
  Main().AddGem(1000);
  RunSeconds(0.2);
  const std::string midway = Hud().GemBox->gemValue->text;
  EXPECT_NE(midway, "100");
  EXPECT_NE(midway, "1.1K");
  RunSeconds(0.5);
  EXPECT_EQ(Hud().GemBox->gemValue->text, "1.1K");
}

TEST_F(HudTest, TheAdButtonBeingAskedForShowsItsLoadingState) {
  StartShell();
  UIGameController& hud = Hud();
  hud.StartLoadingWatchRewardAd();  // no button set: only the log line
  EXPECT_TRUE(log->Has("Start loadding watch reward ad"));

  PopupVictory& victory = *Popups().PopupVictory;
  DataManager::Instance().SaveGameData.receiveFreeSpin = true;
  victory.Show(false);
  Step();
  hud.buttonAdsTrigger = engine::Ref<engine::GameObject>(victory.moreGemButton->gameObject());
  hud.StartLoadingWatchRewardAd();
  EXPECT_FALSE(victory.moreGemButton->IsInteractable());
  hud.StopLoadingWatchRewardAd();
  RunSeconds(0.4);
  EXPECT_TRUE(victory.moreGemButton->IsInteractable());
}

TEST_F(HudTest, TheSettingsAndHintButtonsOpenTheirPopups) {
  StartShell();
  RunSeconds(1.0);
  struct Case {
    const char* name;
    engine::Button* button;
    const char* popup;
  };
  for (const Case& c : {Case{"settings", Hud().BtnSetting, "PopupSetting"}, Case{"hint", Hud().BtnHint, "PopupHint"}}) {
    SCOPED_TRACE(c.name);
    Popups().HideAll();
    Hud().SetUIOnPlayingImmediately();
    engine::EventSystem::SendClick(c.button->gameObject(), engine::PointerEventData{});
    Step();
    const auto open = Popups().ActivePopupNames();
    EXPECT_NE(std::find(open.begin(), open.end(), c.popup), open.end());
  }
}

// A phone with a notch, rounded corners and a home bar, and a wide desktop window with a
// notch on its left: the buttons of the HUD, the level and a popup stay on the safe area,
// the HUD is drawn at the level's scale (not three times larger on the wide window), and
// the frame-rate meter sits in the top left corner, away from the fight in the middle.
TEST_F(HudTest, ButtonsOfTheHudTheLevelAndAPopupStayOnTheSafeAreaAtTheLevelsScale) {
  struct Case {
    int width, height;
    engine::SafeAreaInsets insets;
  };
  for (const Case& c : {Case{1080, 1920, {130, 24, 90, 24}}, Case{1280, 720, {0, 30, 24, 60}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetResolution(c.width, c.height);
    engine::Screen::SetSafeAreaInsets(c.insets);
    StartShell();
    RunSeconds(1.0);
    Popups().HideAll();
    Hud().SetUIOnPlayingImmediately();
    engine::EventSystem::SendClick(Hud().BtnSetting->gameObject(), engine::PointerEventData{});
    RunSeconds(1.0);
    const glm::vec4 safe = engine::Screen::safeArea();
    ASSERT_EQ(safe, glm::vec4(c.insets.left, c.insets.bottom, c.width - c.insets.left - c.insets.right,
                              c.height - c.insets.top - c.insets.bottom));
    auto inside = [&safe](const engine::UiRect& r) {
      EXPECT_GE(r.x, safe.x - 0.5f);
      EXPECT_GE(r.y, safe.y - 0.5f);
      EXPECT_LE(r.x + r.width, safe.x + safe.z + 0.5f);
      EXPECT_LE(r.y + r.height, safe.y + safe.w + 0.5f);
    };
    engine::GameObject* level = engine::GameObject::Find("LevelCanvas");
    ASSERT_NE(level, nullptr);
    int checked = 0;
    for (engine::GameObject* root : {Hud().gameObject(), level, Popups().gameObject()}) {
      for (engine::Button* b : root->GetComponentsInChildren<engine::Button>()) {
        SCOPED_TRACE(b->gameObject()->name());
        inside(engine::RectTransform::ScreenRectOf(b->gameObject()));
        ++checked;
      }
    }
    EXPECT_GE(checked, 6);  // the HUD's column, the level's row, the settings popup's own
    const float levelScale = level->GetComponent<engine::Canvas>()->scaleFactor();
    EXPECT_FLOAT_EQ(Hud().GetComponent<engine::Canvas>()->scaleFactor(), levelScale);
    EXPECT_FLOAT_EQ(Popups().GetComponent<engine::Canvas>()->scaleFactor(), levelScale);
    engine::GameObject* meter = engine::GameObject::Find("FPSDisplay");
    ASSERT_NE(meter, nullptr);
    const engine::UiRect m = engine::RectTransform::ScreenRectOf(meter);
    inside(m);
    EXPECT_GT(m.y, c.height * 0.75f);          // in the top quarter
    EXPECT_LT(m.x + m.width, c.width * 0.3f);  // on the left, clear of the enemy camp
    engine::Screen::SetSafeAreaInsets({});
    RestartProgram();
  }
}

}  // namespace

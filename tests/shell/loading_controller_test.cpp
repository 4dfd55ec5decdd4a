// Boot and loading: the loading scene holds the shell scene back while the consent popup
// is open and while the remote fetch is not done; its bar text counts to 99%, never 100%,
// and then says "Waiting Data...".
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "content/scenes/loading_scene.h"
#include "game/save/data_manager.h"
#include "platform/engine/time.h"
#include "platform/gui/selectable.h"
#include "services/bootstrap/kx_mod.h"
#include "services/remote_config/kx_remote_config.h"
#include "shell/level_scene_manager.h"
#include "shell/loading_controller.h"
#include "shell/main_controller.h"
#include "tests/support/shell_fixture.h"
#include "ui/popups/popup_gdpr.h"

namespace {
using testing_support::ShellTest;

class LoadingTest : public ShellTest {};

TEST_F(LoadingTest, BootReachesTheFirstLevelUnderTheShellWithinAFewSeconds) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
  ASSERT_TRUE(StepUntilScene("LevelBase", 5 * 60));
  ASSERT_NE(MainController::Instance, nullptr);
  EXPECT_EQ(Levels().LoadedScene(), "LevelBase");
  EXPECT_TRUE(MainController::Instance->Game);
}

TEST_F(LoadingTest, TheProgressTextNeverShowsAHundred) {
  struct Case {
    float target;
    int polls;  // polls with a full bar so far
    const char* text;
  };
  const Case cases[] = {{0.0f, 0, "0%"}, {0.5f, 0, "50%"}, {0.999f, 0, "99%"}, {1.0f, 0, "99%"},
                        {1.0f, 9, "99%"}, {1.0f, 10, "Waiting Data..."}, {1.3f, 0, "99%"}};
  for (const Case& c : cases) {
    float tick = 0;
    for (int i = 0; i < c.polls; ++i) tick += 0.1f;
    EXPECT_EQ(LoadingController::ProgressText(c.target, tick), c.text) << c.target << " " << c.polls;
  }
}

TEST_F(LoadingTest, AFetchThatNeverEndsHoldsTheBarFullAndWaiting) {
  KXMOD::SetDependencyCheck([](auto) {});  // the analytics client never answers
  ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
  std::set<std::string> texts;
  std::string last;
  for (int i = 0; i < 4 * 60; ++i) {
    Step();
    LoadingController* loading = LoadingController::Current();
    ASSERT_NE(loading, nullptr);
    last = loading->Text();
    texts.insert(last);
  }
  EXPECT_EQ(ActiveScene(), "Loading");
  EXPECT_TRUE(texts.count("99%"));
  EXPECT_FALSE(texts.count("100%"));
  EXPECT_EQ(last, "Waiting Data...");
  EXPECT_FALSE(LoadingController::Current()->AllTaskLoadDone());
}

TEST_F(LoadingTest, TheConsentPopupStopsTheLoadingUntilAccepted) {
  MainController::StartServiceLayer();
  for (int i = 0; i < 600 && !KXMOD::RemoteConfig()->IsFetchDone; ++i) Step();
  Step(60);  // the fetched values are read after the fetch counts as done
  KXMOD::RemoteConfig()->EnableGDPR = true;
  ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
  Step(3 * 60);
  LoadingController* loading = LoadingController::Current();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(ActiveScene(), "Loading");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The bar stands where the first poll left it.
  EXPECT_EQ(loading->Text(), "0%");
  EXPECT_EQ(loading->sliderBar->value(), 0.0f);
  EXPECT_TRUE(loading->PopupGDPR->IsShowing());

  loading->PopupGDPR->BtnAccpet->onClick.Invoke();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(DataManager::Instance().UserData.IsAcceptGDPR());
  EXPECT_TRUE(StepUntilScene("LevelBase", 5 * 60));

  // Accepted once: the next start runs straight through.
  RestartProgram();
  MainController::StartServiceLayer();
  for (int i = 0; i < 600 && !KXMOD::RemoteConfig()->IsFetchDone; ++i) Step();
  Step(60);  // the fetched values are read after the fetch counts as done
  KXMOD::RemoteConfig()->EnableGDPR = true;
  ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
  Step();
  EXPECT_FALSE(LoadingController::Current()->PopupGDPR->IsShowing());
  EXPECT_TRUE(StepUntilScene("LevelBase", 5 * 60));
}

TEST_F(LoadingTest, AConsentAskedForByTheFetchedConfigurationAlsoHoldsTheLoading) {
  std::ofstream(dataDir.path() / "remote_config.json") << R"({"enable_gdpr": true})";
  ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
  Step(3 * 60);
  EXPECT_EQ(ActiveScene(), "Loading");
  ASSERT_NE(LoadingController::Current(), nullptr);
  EXPECT_TRUE(LoadingController::Current()->PopupGDPR->IsShowing());
  LoadingController::Current()->PopupGDPR->OnAccept();
  EXPECT_TRUE(StepUntilScene("LevelBase", 5 * 60));
}

}  // namespace

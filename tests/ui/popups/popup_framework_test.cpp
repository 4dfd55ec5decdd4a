// The popup framework on the shell scene: the loading popup's auto-hide, the close
// button's order of steps, hiding all or all but some, and the result continuation.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/config/game_config.h"
#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "tests/support/shell_fixture.h"
#include "ui/popups/popup_alert.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_full_screen.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_no_internet.h"
#include "ui/popups/popup_quit.h"

// A minimal full-screen popup that counts its resets, so a test can tell how often showing it
// reset it.
class PopupTestScreen : public PopupFullScreen {
 public:
  int resets = 0;
  void ResetComponent() override { ++resets; }
};

namespace {
using testing_support::ShellTest;

class PopupFrameworkTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetLevelCount(10);
    StartShell();
  }
  // A full-screen popup under the controller, hidden.
  PopupTestScreen* AddScreen(const std::string& name) {
    // The popup goes below the controller because AllPopups follows that tree. It gets a panel of
    // its own and is deactivated last, so a test starts with it hidden and has to call Show.
    auto* go = engine::GameObject::Create(name, Popups().transform());
    auto* popup = go->AddComponent<PopupTestScreen>();
    popup->MainObj = engine::GameObject::Create("Panel", go->transform());
    go->SetActive(false);
    return popup;
  }
};

TEST_F(PopupFrameworkTest, TheLoadingPopupHidesItselfTenSecondsAfterItsLastShow) {
  PopupLoading* loading = Popups().PopupLoading;
  loading->Show(true);
  // The ad icon follows the argument of the latest Show: on for true, off again after the second
  // call with false.
  EXPECT_TRUE(loading->IconAd->activeSelf());
  RunSeconds(6);
  loading->Show(false);  // shown again: the ten seconds start over
  EXPECT_FALSE(loading->IconAd->activeSelf());
  // This is 15.5 s after the first Show but only 9.5 s after the second. A timer left over from
  // the first Show would have hidden the popup at 10 s; the next 0.6 s passes the second one's
  // limit.
  RunSeconds(9.5);
  EXPECT_TRUE(loading->IsShowing());
  RunSeconds(0.6);
  EXPECT_FALSE(loading->IsShowing());
}

TEST_F(PopupFrameworkTest, AlertShowsItsMessageAndOkHidesIt) {
  PopupAlert* alert = Popups().PopupAlert;
  EXPECT_EQ(alert->ClassName(), "PopupAlert");
  EXPECT_EQ(alert->ClosePosition(), "ClosePopupAlert");
  alert->Show("Not enough money");
  Step();  // its start wires the buttons
  EXPECT_EQ(alert->DescText->text, "Not enough money");
  EXPECT_TRUE(alert->IsShowing());
  alert->BtnOk->onClick.Invoke();
  EXPECT_FALSE(alert->IsShowing());
}

TEST_F(PopupFrameworkTest, CloseRunsTheCallbackThenHides) {
  GameConfig::Instance().showInterWhenClickButton = true;
  PopupTestScreen* popup = AddScreen("PopupTestScreen");
  auto* close = engine::GameObject::Create("BtnClose", popup->MainObj->transform())->AddComponent<engine::Button>();
  popup->BtnClose = close;
  std::vector<std::string> steps;
  // The listener notes whether the popup is still showing when it is called, so the recorded text
  // proves the order as well as the call.
  popup->CloseCallback.AddListener([&] { steps.push_back(popup->IsShowing() ? "callback while open" : "callback late"); });
  popup->HideCallback = [&] { steps.push_back("hidden"); };
  popup->Show();
  Step();  // its start wires the close button
  // One Show resets the popup exactly once, with its first frame included.
  EXPECT_EQ(popup->resets, 1);
  // No frame is run after the click: the callback and the hide both have to happen inside it, even
  // with showInterWhenClickButton on.
  close->onClick.Invoke();
  EXPECT_EQ(steps, (std::vector<std::string>{"callback while open", "hidden"}));
  EXPECT_FALSE(popup->IsShowing());
}

TEST_F(PopupFrameworkTest, HideAllExceptLogsEveryPopupAndKeepsTheExcepted) {
  Popups().PopupAlert->Show("x");
  Popups().PopupNoInternet->Show();
  // Clearing drops what the two Show calls logged, so the lines found below come from
  // HideAllExcept.
  log->Clear();
  Popups().HideAllExcept({Popups().PopupNoInternet});
  EXPECT_EQ(Popups().ActivePopupNames(), std::vector<std::string>{"PopupNoInternet"});
  // Each line carries the popup's name and whether it is kept. PopupLoading and PopupQuit were not
  // shown by this test and are logged all the same.
  for (const char* line : {"Popup: PopupAlert - False", "Popup: PopupLoading - False",
                           "Popup: PopupNoInternet - True", "Popup: PopupQuit - False"})
    EXPECT_TRUE(log->Has(line)) << line;
  // Hiding every popup, the no-internet one too, lets the connectivity watch run again.
  Popups().HideAll();
  EXPECT_TRUE(Popups().ActivePopupNames().empty());
  EXPECT_FALSE(GameInfo::IsPopupNoInternetShow);
}

// The list is kept between asks: it must follow popups added, moved away and destroyed.
TEST_F(PopupFrameworkTest, AllPopupsFollowsTheTreeBelowTheController) {
  // The shell scene brings popups of its own, so the test compares with this count and not with a
  // fixed number.
  const size_t before = Popups().AllPopups().size();
  PopupTestScreen* added = AddScreen("Added");
  // Asks the controller anew on each call; a list held here would hide a stale cache.
  auto has = [&](PopupBase* p) {
    auto all = Popups().AllPopups();
    return std::find(all.begin(), all.end(), p) != all.end();
  };
  EXPECT_TRUE(has(added));
  EXPECT_EQ(Popups().AllPopups().size(), before + 1);
  // Moving the popup to the scene root takes it out of the controller's tree though it still
  // exists, so a cached list has to notice changes of parent as well as creation and destruction.
  added->transform()->SetParent(nullptr);
  EXPECT_FALSE(has(added));
  added->transform()->SetParent(Popups().transform());
  EXPECT_TRUE(has(added));
  engine::Destroy(added->gameObject());
  // Checked without running a frame: a destroyed popup has to leave the list at once.
  EXPECT_EQ(Popups().AllPopups().size(), before);
}

// In the order of a walk of the tree below the controller, whatever order the popups were
// made, moved or placed among their siblings in.
TEST_F(PopupFrameworkTest, AllPopupsComeInTheTreesOrder) {
  // The reference is a fresh walk of the tree that includes inactive objects, which matters
  // because AddScreen leaves its popups inactive. Comparing whole vectors checks order as well as
  // content.
  auto expectTreeOrder = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Popups().AllPopups(), Popups().gameObject()->GetComponentsInChildren<PopupBase>(true));
  };
  PopupTestScreen* first = AddScreen("First");
  PopupTestScreen* second = AddScreen("Second");
  expectTreeOrder("made");
  // Second was made after First but now precedes it, so order of creation no longer gives the
  // right answer.
  second->transform()->SetAsFirstSibling();
  expectTreeOrder("placed first");
  auto* group = engine::GameObject::Create("Group", Popups().transform());
  group->transform()->SetSiblingIndex(0);
  // First now sits one level deeper, and the group's place among its siblings decides where it
  // comes in the list.
  first->transform()->SetParent(group->transform());
  expectTreeOrder("moved into a group placed first");
  group->AddComponent<PopupTestScreen>();  // on an object made after the popups below it
  // First's object now holds two popups, so the order of components on one object counts too.
  first->gameObject()->AddComponent<PopupTestScreen>();
  expectTreeOrder("added to older objects");
  group->SetActive(false);
  expectTreeOrder("inactive");
  // Destroys only the component; its object stays in the tree. No frame runs before the
  // comparison, so the list and the walk have to treat a component marked for destruction alike.
  engine::Destroy(second);
  expectTreeOrder("one marked for destruction");
}

TEST_F(PopupFrameworkTest, ProcessNextShowsTheQueueThenRunsTheFinalAction) {
  PopupTestScreen* first = AddScreen("First");
  PopupTestScreen* second = AddScreen("Second");
  int finals = 0;
  Popups().PopupQueue = {first, second};
  Popups().FinalAction = [&] { ++finals; };
  // Each call takes one popup from the front of the queue. With two queued, the first two calls
  // show them and the third finds the queue empty and runs FinalAction.
  Popups().ProcessNext();
  EXPECT_TRUE(first->IsShowing());
  EXPECT_FALSE(second->IsShowing());
  Popups().ProcessNext();
  EXPECT_TRUE(second->IsShowing());
  EXPECT_EQ(finals, 0);
  Popups().ProcessNext();
  EXPECT_EQ(finals, 1);
  Popups().FinalAction = nullptr;
  Popups().ProcessNext();  // nothing left, nothing set: nothing happens
  EXPECT_EQ(finals, 1);
}

TEST_F(PopupFrameworkTest, AFullScreenPopupPaysThenHandsOver) {
  PopupTestScreen* popup = AddScreen("Reward");
  int finals = 0;
  // With no popup queued, handing over leads straight to this action, so finals shows that the
  // popup moved the flow on.
  Popups().FinalAction = [&] { ++finals; };
  DataManager::Instance().UserData.SetGem(10);
  popup->Show();
  popup->DelayAddGem(1.0f, 25);
  // The payment is due at 1.0 s: at 0.9 s the balance is still 10, and at 1.1 s it is 10 + 25 =
  // 35, with the popup already hidden.
  RunSeconds(0.9);
  EXPECT_EQ(DataManager::Instance().UserData.Gem(), 10);
  RunSeconds(0.2);
  EXPECT_EQ(DataManager::Instance().UserData.Gem(), 35);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(finals, 1);
}

TEST_F(PopupFrameworkTest, QuitAsksFirst) {
  Popups().PopupQuit->Show();
  // The first frame after Show wires the buttons, so a click before it would do nothing. The
  // second Show below needs no frame because the wiring stays.
  Step();
  Popups().PopupQuit->BtnNo->onClick.Invoke();
  EXPECT_FALSE(Popups().PopupQuit->IsShowing());
  EXPECT_FALSE(engine::Application::isQuitting());
  Popups().PopupQuit->Show();
  Popups().PopupQuit->BtnYes->onClick.Invoke();
  EXPECT_TRUE(engine::Application::isQuitting());
}

}  // namespace

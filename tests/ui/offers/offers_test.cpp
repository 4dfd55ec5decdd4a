// The unit offers: the manager's set-up from minOfferUnitLevel and offerAdConfig (a short
// configuration falling back to 10), its lookups and counters with unknown identifiers,
// and in the real shell the popup's videos — a failed video, the last video on a full
// board keeping the count, a later press granting without a video — and a won level
// clearing every counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/game_controller.h"
#include "game/battle/level_base.h"
#include "game/board/field.h"
#include "game/config/game_config.h"
#include "game/save/data_manager.h"
#include "platform/engine/game_object.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "shell/main_controller.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/shell_fixture.h"
#include "tutorial/tutorial.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/offers/offer_manager.h"
#include "ui/offers/popup_offer.h"
#include "ui/offers/unit_offer_item.h"
#include "ui/popups/popup_alert.h"
#include "ui/popups/popup_controller.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;
using testing_support::ShellTest;

// A manager with `melee` and `ranger` plain templates, set up with the given videos list.
class OfferManagerTest : public EngineTest {
 protected:
  // The configuration is written and both lists are filled before the caller's first Step, and the
  // tests read levels, identifiers and required videos only after it. The templates carry no
  // values of their own, so what a test finds on them was assigned by the manager.
  OfferManager* Make(int melee, int ranger, std::vector<int32_t> ads, int minLevel = 4) {
    GameConfig::Instance().offerAdConfig = std::move(ads);
    GameConfig::Instance().minOfferUnitLevel = minLevel;
    engine::Engine::ConstructionScope scope;
    auto* go = GameObject::Create("OfferManager");
    auto* manager = go->AddComponent<OfferManager>();
    auto add = [&](std::vector<UnitOfferItem*>& list, int n) {
      for (int i = 0; i < n; ++i)
        list.push_back(GameObject::Create("Offer", go->transform())->AddComponent<UnitOfferItem>());
    };
    add(manager->meleeOffers, melee);
    add(manager->rangerOffers, ranger);
    return manager;
  }
  // Keeps the list order, because an entry of offerAdConfig belongs to the offer with the same
  // index.
  static std::vector<int> Required(const std::vector<UnitOfferItem*>& offers) {
    std::vector<int> out;
    for (auto* o : offers) out.push_back(o->adsRequired);
    return out;
  }
};

TEST_F(OfferManagerTest, VideosRequiredComeFromOfferAdConfigAndAShortListFallsBackToTen) {
  // Each race reads the configuration from its first entry, so melee and ranger offers expect the
  // same numbers. An empty list is a valid choice of ten everywhere; only a list that is partly
  // filled logs an error.
  struct Case {
    const char* name;
    std::vector<int32_t> config;
    std::vector<int> required;  // of each race's three offers
    bool error;
  };
  const Case cases[] = {
      {"empty: ten each", {}, {10, 10, 10}, false},
      {"one per offer", {2, 3, 5}, {2, 3, 5}, false},
      {"[2,3] for three offers: the third falls back", {2, 3}, {2, 3, 10}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, an error logged for an earlier case could satisfy the check of a later one.
    log->Clear();
    OfferManager* manager = Make(3, 3, c.config);
    Step();
    EXPECT_EQ(Required(manager->meleeOffers), c.required);
    EXPECT_EQ(Required(manager->rangerOffers), c.required);
    EXPECT_EQ(log->Contains("offerAdConfig has 2 entries but there are 3 Melee offers"), c.error);
    // The manager is reached through a single Instance, so the old one is removed, with a step to
    // complete it, before the next case makes another.
    engine::Destroy(manager->gameObject());
    Step();
  }
}

TEST_F(OfferManagerTest, OffersAreNumberedFromTheMinimumLevelAndLookedUpByLevelOrIdentifier) {
  OfferManager* manager = Make(3, 2, {2, 3, 4});
  Step();
  ASSERT_EQ(OfferManager::Instance(), manager);
  std::vector<std::string> ids;
  for (auto* o : manager->meleeOffers) ids.push_back(o->offerId + "@" + std::to_string(o->level));
  for (auto* o : manager->rangerOffers) ids.push_back(o->offerId + "@" + std::to_string(o->level));
  // The identifier carries the number shown to players and the level is one lower, as levels count
  // from zero. With a minimum of 4, the second melee offer is offer_melee_5 at level 4.
  EXPECT_EQ(ids, (std::vector<std::string>{"offer_melee_4@3", "offer_melee_5@4", "offer_melee_6@5",
                                           "offer_ranger_4@3", "offer_ranger_5@4"}));
  // The index is the level minus the minimum level less one: 4 - 3 = 1, the second offer. Level 2
  // would give -1, and ranger level 5 gives 2 in a list of two, so both find nothing.
  EXPECT_EQ(manager->GetOffer(4, Race::Melee), manager->meleeOffers[1]);
  EXPECT_EQ(manager->GetOffer(4, Race::Ranger), manager->rangerOffers[1]);
  EXPECT_EQ(manager->GetOffer(2, Race::Melee), nullptr) << "below minOfferUnitLevel - 1";
  EXPECT_EQ(manager->GetOffer(5, Race::Ranger), nullptr) << "past the ranger list";
  EXPECT_EQ(manager->GetOffer("offer_ranger_5"), manager->rangerOffers[1]);
  EXPECT_EQ(manager->GetOffer("offer_ranger_6"), nullptr);
}

TEST_F(OfferManagerTest, CountersCountKnownOffersOnlyAndClearTogether) {
  OfferManager* manager = Make(2, 2, {});
  Step();
  EXPECT_EQ(manager->IncreaseOfferAdsCount("offer_melee_4"), 1);
  EXPECT_EQ(manager->IncreaseOfferAdsCount("offer_melee_4"), 2);
  EXPECT_EQ(manager->IncreaseOfferAdsCount("offer_ranger_5"), 1);
  // An identifier never registered counts nothing and is not created.
  EXPECT_EQ(manager->IncreaseOfferAdsCount("offer_melee_99"), 0);
  EXPECT_EQ(manager->GetOfferAdsCount("offer_melee_99"), 0);
  manager->ResetOfferAdsCount("offer_melee_99");
  // Two melee and two ranger offers make four counters; a fifth would mean that counting, reading
  // or resetting the unknown identifier had created one.
  EXPECT_EQ(manager->Counters().size(), 4u);
  // Resets one counter only, as the ranger count checked below shows.
  manager->ResetOfferAdsCount("offer_melee_4");
  EXPECT_EQ(manager->GetOfferAdsCount("offer_melee_4"), 0);
  EXPECT_EQ(manager->GetOfferAdsCount("offer_ranger_5"), 1);
  // Leaves a melee and a ranger counter above zero, so the clearing has something to clear in both
  // races.
  manager->IncreaseOfferAdsCount("offer_melee_5");
  manager->ClearOfferAdsCount();
  for (const auto& [id, count] : manager->Counters()) EXPECT_EQ(count, 0) << id;
}

// The real shell on level 1 with offers from the first level: a Melee 3 and a Ranger 3
// offer (the floor of minOfferUnitLevel 4), needing 2 videos for the first offer of a race.
class OfferShellTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // A static switch, set before the shell starts and put back in TearDown so that later tests
    // still get the tutorial.
    Tutorial::SkipAll = true;
    GameConfig::Instance().levelsForShowOffer = 0;
    // The configuration must be in place before StartShell, since the offers take their required
    // videos from it when they are set up.
    GameConfig::Instance().offerAdConfig = {2, 3};
    SetLevelCount(5);
    StartShell();
    RunSeconds(1.0);
    // Does nothing unless an ad came up during the start; one left open would be mistaken for the
    // rewarded video by WaitForAdScreen.
    CloseAdScreen();
  }
  void TearDown() override {
    Tutorial::SkipAll = false;
    ShellTest::TearDown();
  }
  static OfferManager& Manager() { return *OfferManager::Instance(); }
  PopupOffer& Popup() { return *Popups().PopupOffer; }
  static GameController& Game() { return *MainController::Instance->Game.Get(); }
  // Looks the offer up through the current level on each call instead of keeping a pointer that a
  // rebuilt level would leave behind. Returns null when the anchor of that race holds no offer.
  static UnitOfferItem* Placed(Race race) {
    LevelBase* host = Game().levelBase();
    GameObject* anchor = race == Race::Melee ? host->meleeOffer : host->rangerOffer;
    auto offers = anchor->GetComponentsInChildren<UnitOfferItem>(true);
    return offers.empty() ? nullptr : offers.front();
  }
  // SendClick is handed its target directly, so the button is first checked to be visible and
  // enabled, including by its canvas groups, as it would have to be for a player. A failed ASSERT
  // here returns from this helper only; the calling test goes on.
  void Press(engine::Button* b) {
    ASSERT_TRUE(b && b->gameObject()->activeInHierarchy() && b->IsInteractable() &&
                engine::CanvasGroup::InteractableOf(b->gameObject()))
        << (b ? b->gameObject()->name() : "no button");
    engine::EventSystem::SendClick(b->gameObject(), engine::PointerEventData{});
    Step();
  }
  static GameObject* AdScreenClose() { return GameObject::Find("TestAdScreen/Panel/CloseButton"); }
  // Steps one frame at a time and stops as soon as the close button exists; the default of 3 s
  // allows at most 180 steps. False means that no ad appeared, which one test expects.
  bool WaitForAdScreen(double seconds = 3.0) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !AdScreenClose(); ++i) Step();
    return AdScreenClose() != nullptr;
  }
  void CloseAdScreen() {
    if (GameObject* close = AdScreenClose()) {
      engine::EventSystem::SendClick(close, engine::PointerEventData{});
      RunSeconds(0.5);
    }
  }
  // One rewarded video of the popup watched to its end (the screen closes by itself).
  void WatchVideo() {
    Press(Popup().adsButton);
    ASSERT_TRUE(WaitForAdScreen()) << "the rewarded video is on screen";
    // Long enough for the video to reach its end and close; the next check confirms that it is
    // gone, so the caller continues with the popup in front.
    RunSeconds(6.0);
    ASSERT_EQ(AdScreenClose(), nullptr);
  }
  // A touch on the placed offer where the player sees it, through the event system.
  void TouchOffer(Race race) {
    UnitOfferItem* offer = Placed(race);
    ASSERT_NE(offer, nullptr);
    // Aims 0.9 above the offer's own position and converts that point to screen coordinates, so
    // the touch depends on where the camera really shows it.
    glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(offer->transform()->position() + glm::vec3(0, 0.9f, 0));
    // Makes sure that the point hits this offer and not another one before any input is sent.
    ASSERT_EQ(OfferManager::OfferAt({screen.x, screen.y}), offer);
    // Press and release are put in separate frames, so the input code sees each of them in its own
    // step.
    engine::InputInjector::TouchDown({screen.x, screen.y});
    Step();
    engine::InputInjector::TouchUp({screen.x, screen.y});
    Step();
  }
  // Counts units in the save data, not in the scene, so a change on the board appears here only
  // once it has been saved. Levels count from zero: 3 is the unit named with a 4.
  static int UnitsOf(int level, Race race) {
    int n = 0;
    for (const auto& [cell, unit] : DataManager::Instance().SaveGameData.Units)
      if (unit.level == level && unit.race == race) ++n;
    return n;
  }
  void FillBoard() {
    // Buys until a purchase is refused; the check after the loop confirms that a full board was
    // the reason. Using rangers leaves the count of melee units at level 3 untouched.
    while (Game().TryBuyUnit(0, Race::Ranger)) {
    }
    ASSERT_TRUE(Game().field->IsFull());
  }
};

TEST_F(OfferShellTest, TheLevelPlacesBothOffersAndATouchOpensThePopup) {
  ASSERT_NE(Placed(Race::Melee), nullptr);
  ASSERT_NE(Placed(Race::Ranger), nullptr);
  EXPECT_EQ(Placed(Race::Melee)->offerId, "offer_melee_4");
  EXPECT_EQ(Placed(Race::Ranger)->adsRequired, 2);
  TouchOffer(Race::Ranger);
  ASSERT_TRUE(Popup().IsShowing());
  EXPECT_EQ(Popup().OfferId(), "offer_ranger_4");
  EXPECT_EQ(Popup().adsCountText->text, "(0/2)");
  // The name follows the race, Human for a ranger and Dino for a melee unit, with the level plus
  // one: level 3 reads as 4.
  EXPECT_EQ(Popup().unitName->text, "Human 4");
  EXPECT_TRUE(log->Has("Click on offer " + Placed(Race::Ranger)->gameObject()->name()));
}

TEST_F(OfferShellTest, WithoutOffersByAdsThePopupHasNoAdsButton) {
  // Changed when the offers already stand in the level, so the popup has to read the setting when
  // it opens.
  GameConfig::Instance().enableOfferByAds = false;
  TouchOffer(Race::Melee);
  ASSERT_TRUE(Popup().IsShowing());
  EXPECT_FALSE(Popup().adsButton->gameObject()->activeInHierarchy());
  EXPECT_EQ(Popup().unitName->text, "Dino 4");
}

TEST_F(OfferShellTest, AFailedVideoLeavesTheCounter) {
  TouchOffer(Race::Melee);
  ASSERT_TRUE(Popup().IsShowing());
  Press(Popup().adsButton);
  ASSERT_TRUE(WaitForAdScreen());
  CloseAdScreen();  // closed before the countdown: no reward
  // Leaves time for a late reward to arrive, so the unchanged counter below is not just one read
  // too early.
  RunSeconds(1.0);
  EXPECT_EQ(Manager().GetOfferAdsCount("offer_melee_4"), 0);
  EXPECT_EQ(Popup().adsCountText->text, "(0/2)");
  EXPECT_TRUE(Popup().IsShowing());
}

TEST_F(OfferShellTest, TheLastVideoOnAFullBoardKeepsTheCountAndALaterPressGrantsWithoutAVideo) {
  TouchOffer(Race::Melee);
  // The first of the two required videos: the count goes from 0 to 1 and nothing is granted yet.
  WatchVideo();
  EXPECT_EQ(Manager().GetOfferAdsCount("offer_melee_4"), 1);
  EXPECT_EQ(Popup().adsCountText->text, "(1/2)");
  EXPECT_TRUE(Popup().IsShowing()) << "open for the next video";

  // Filled only now, so that the second video reaches the required count while no cell is free for
  // the unit.
  FillBoard();
  WatchVideo();
  EXPECT_FALSE(Popup().IsShowing());
  ASSERT_TRUE(Popups().PopupAlert->IsShowing());
  EXPECT_EQ(Popups().PopupAlert->DescText->text, "Can't buy more unit");
  // The two videos stay counted although no unit could be placed; resetting here would make the
  // player watch them again.
  EXPECT_EQ(Manager().GetOfferAdsCount("offer_melee_4"), 2);
  EXPECT_EQ(UnitsOf(3, Race::Melee), 0);
  // Closed so that the alert is not in the way of the next touch on the offer.
  Popups().PopupAlert->Hide();

  // A cell freed: the full counter grants at once, with no video requested.
  Unit* last = Game().GetUnit(Field::kCells - 1);
  ASSERT_NE(last, nullptr);
  // The cell is released before its unit is destroyed, so it does not go on holding a unit that no
  // longer exists.
  Game().field->GetPlaceableBox(Field::kCells - 1)->Reset();
  last->Destroy();
  Step();
  // UnitsOf reads the save data, which has to match the board again before the grant is counted.
  Game().Save();
  Game().UpdateButtonStatus();  // as leaving delete mode does: the offers are back
  ASSERT_FALSE(Game().field->IsFull());
  TouchOffer(Race::Melee);
  ASSERT_TRUE(Popup().IsShowing());
  Press(Popup().adsButton);
  EXPECT_FALSE(WaitForAdScreen(1.0)) << "no video for a reached count";
  EXPECT_EQ(UnitsOf(3, Race::Melee), 1);
  // Granting the unit uses up the count, so the next one needs both videos again.
  EXPECT_EQ(Manager().GetOfferAdsCount("offer_melee_4"), 0);
  EXPECT_FALSE(Popup().IsShowing());
}

TEST_F(OfferShellTest, AWonLevelClearsEveryCounter) {
  // Raised directly on the manager, with no videos, so that a counter is above zero when the fight
  // starts.
  Manager().IncreaseOfferAdsCount("offer_melee_4");
  Manager().IncreaseOfferAdsCount("offer_ranger_5");
  Game().Fight();
  // Gives the battle at most 3600 steps, a minute at 60 frames a second, and leaves the loop as
  // soon as the win is logged.
  for (int i = 0; i < 60 * 60 && !log->Has("WIN"); ++i) Step();
  // Separates a battle that was lost or ran out of time from a win that failed to clear the
  // counters.
  ASSERT_TRUE(log->Has("WIN"));
  for (const auto& [id, count] : Manager().Counters()) EXPECT_EQ(count, 0) << id;
}

}  // namespace

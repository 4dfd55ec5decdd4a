// The reward features in the running shell: when the lucky flyer is offered and what a
// touch, a watched and an abandoned video do; the free-unit popup's choice and a board
// that fills up under it; the unlock popup of a first-time unit level; the collection's
// cards in catalog order; the floating numbers going back to their pool.
#include <gtest/gtest.h>

#include "game/battle/game_controller.h"
#include "game/board/field.h"
#include "game/config/game_config.h"
#include "game/save/data_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/pool.h"
#include "platform/engine/transform.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/scroll_rect.h"
#include "platform/gui/selectable.h"
#include "platform/render/text_mesh.h"
#include "shell/main_controller.h"
#include "shell/my_func.h"
#include "tests/support/shell_fixture.h"
#include "ui/popups/popup_alert.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/float_gem.h"
#include "ui/rewards/lucky_reward.h"
#include "ui/rewards/popup_collection.h"
#include "ui/rewards/popup_free_unit.h"
#include "ui/rewards/popup_lucky_reward.h"
#include "ui/rewards/popup_unlock_unit.h"
#include "ui/rewards/reward_controller.h"
#include "ui/rewards/reward_hooks.h"
#include "ui/widgets/unit_card.h"

namespace {
using testing_support::ShellTest;

// Drives the reward features inside a running shell: the lucky flyer, the free-unit, unlock and
// collection popups, and the floating gem number. A test sets the level, starts the shell,
// triggers a feature through its controller, popup or hook, and lets simulated frames pass before
// it reads the widgets, the save data and the gem balance. StartAtLevel has to run first, because
// the other helpers reach objects through the shell it starts. It also replaces the controller's
// question about rewarded videos with the fixture's own flag, so a test can change the answer at
// any time.
class RewardFeaturesTest : public ShellTest {
 protected:
  void StartAtLevel(int level) {
    // Set before StartShell so that the shell comes up on this level.
    DataManager::Instance().UserData.SetCurrentLevel(level);
    StartShell();
    // The flyer asks the ad manager only after a defeat; the tests decide its answer.
    Rewards().IsRewardedAvailable = [this] { return rewardedAvailable; };
  }
  RewardController& Rewards() { return *Main().RewardController; }
  LuckyReward& Flyer() { return *Rewards().reward; }
  GameController& Game() { return *Main().Game; }
  static int64_t Gems() { return DataManager::Instance().UserData.Gem(); }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  // Asserts that a player could really press the button before sending the click. Shown rejects
  // null first, and the message guards against null too, so a missing button is reported as a
  // failure and not dereferenced.
  void Press(engine::Button* b) {
    ASSERT_TRUE(Shown(b) && b->IsInteractable() && engine::CanvasGroup::InteractableOf(b->gameObject()))
        << (b ? b->gameObject()->name() : "no button");
    engine::EventSystem::SendClick(b->gameObject(), engine::PointerEventData{});
    Step();
  }
  // A level start after the given result, on the given level index.
  bool FlyerAfter(bool defeated, int level) {
    DataManager::Instance().SaveGameData.justDefeated = defeated;
    DataManager::Instance().UserData.SetCurrentLevel(level);
    // Clears what the previous case left on screen; otherwise an old flyer could pass for a new
    // offer. The result and the level are already set by now, because CheckAndShowReward decides
    // from them.
    Rewards().Stop();
    Rewards().CheckAndShowReward();
    Step(3);
    return Shown(&Flyer());
  }
  static engine::GameObject* AdScreenClose() { return engine::GameObject::Find("TestAdScreen/Panel/CloseButton"); }
  engine::GameObject* WaitForAdScreen() {
    // At most 240 frames, four seconds at 60 per second; null means that no ad screen came.
    for (int i = 0; i < 240 && !AdScreenClose(); ++i) Step();
    return AdScreenClose();
  }

  // Read through the captured fixture on each question, so a change made after StartAtLevel takes
  // effect at the next level start.
  bool rewardedAvailable = true;
};

TEST_F(RewardFeaturesTest, TheFlyerIsOfferedOnlyAtALevelStartAfterADefeatPastTheFirstLevels) {
  StartAtLevel(4);
  // The table below depends on this value: level index 1 lies below the limit and 2 is the first
  // one that qualifies.
  ASSERT_EQ(GameConfig::Instance().levelForTutorial, 2);
  struct Case {
    const char* name;
    bool defeated;
    int level;
    bool available;
    bool shown;
  };
  // Each of the first three rows breaks exactly one condition and keeps the others, so a wrong
  // result points at the condition that failed. The last two rows meet all of them, one right at
  // the limit and one beyond it.
  const Case cases[] = {
      {"after a win", false, 4, true, false},
      {"after a defeat on level index 1", true, 1, true, false},
      {"after a defeat without a rewarded video", true, 4, false, false},
      {"after a defeat on level index 2", true, 2, true, true},
      {"after a defeat on level index 4", true, 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rewardedAvailable = c.available;
    EXPECT_EQ(FlyerAfter(c.defeated, c.level), c.shown);
    // The controller's flag and the visible object have to agree in every row.
    EXPECT_EQ(Rewards().isShowing, c.shown);
  }
  // Shown once per level start: hidden by the fight, it stays away until the next start.
  Rewards().Stop();
  // The last row left a defeat, level index 4 and an available video in place. The conditions for
  // an offer therefore still hold, and only the absence of a new CheckAndShowReward keeps the
  // flyer away.
  Step(3);
  EXPECT_FALSE(Shown(&Flyer()));
  EXPECT_TRUE(log->Has("===> LuckyReward available"));
}

TEST_F(RewardFeaturesTest, ATouchPausesTheFlightAndClosingThePopupResumesIt) {
  StartAtLevel(4);
  ASSERT_TRUE(FlyerAfter(true, 4));
  RunSeconds(2.0);
  const float early = Flyer().Progress();
  // With even movement, the two bounds after 2 seconds allow a whole flight of between 5 and 20
  // seconds.
  EXPECT_GT(early, 0.1f);
  EXPECT_LT(early, 0.4f);
  EXPECT_EQ(Flyer().reward->text, "+" + std::to_string(Flyer().GemReceive()));
  EXPECT_GT(Flyer().GemReceive(), 0);

  Flyer().Touch();
  PopupLuckyReward& popup = *Popups().PopupLuckyReward;
  ASSERT_TRUE(popup.IsShowing());
  // The popup must promise the amount printed on the flyer, not a newly computed one.
  EXPECT_EQ(popup.GemValue(), Flyer().GemReceive());
  RunSeconds(1.0);
  const float paused = Flyer().Progress();
  EXPECT_TRUE(Flyer().IsPaused());
  // A second of free flight would add at least 0.05 at the slowest speed accepted above, so a
  // tolerance of 0.02 separates standing still from flying.
  EXPECT_NEAR(paused, early, 0.02f);

  Press(popup.BtnClose);
  EXPECT_FALSE(popup.IsShowing());
  RunSeconds(1.0);
  EXPECT_FALSE(Flyer().IsPaused());
  const float resumed = Flyer().Progress();
  EXPECT_GT(resumed, paused + 0.05f);
  // The rest of the flight, the wave's pause, and it starts over from the left.
  RunSeconds(GameConfig::Instance().delayBetweenRewardWave + 9.0);
  // Progress only grows within one flight, so a smaller value than before shows that a new flight
  // has begun.
  EXPECT_LT(Flyer().Progress(), resumed);
  EXPECT_TRUE(Shown(&Flyer()));
}

TEST_F(RewardFeaturesTest, AWatchedVideoPaysAndTheFlyerLeavesAnAbandonedOnePaysNothing) {
  StartAtLevel(4);
  RunSeconds(3.0);  // the simulated network loads its rewarded video
  ASSERT_TRUE(FlyerAfter(true, 4));
  Flyer().Touch();
  PopupLuckyReward& popup = *Popups().PopupLuckyReward;
  // Both values are taken before the first press and serve both videos, so anything paid by the
  // abandoned one would also spoil the final sum.
  const int64_t prize = popup.GemValue(), before = Gems();

  Press(popup.collectButton);
  engine::GameObject* close = WaitForAdScreen();
  ASSERT_NE(close, nullptr);
  engine::EventSystem::SendClick(close, engine::PointerEventData{});
  RunSeconds(2.0);
  EXPECT_EQ(Gems(), before);
  EXPECT_TRUE(popup.IsShowing());
  // The button has to remain in place, because the second attempt presses it again.
  EXPECT_TRUE(Shown(popup.collectButton));

  Press(popup.collectButton);
  ASSERT_NE(WaitForAdScreen(), nullptr);
  RunSeconds(4.0);  // the countdown earns the reward; the screen closes by itself
  EXPECT_EQ(Gems(), before + prize);
  EXPECT_TRUE(popup.IsCollected());
  // The flyer goes at the payment, while the popup stays up a little longer to show the result.
  EXPECT_FALSE(Shown(&Flyer()));
  RunSeconds(2.0);
  EXPECT_FALSE(popup.IsShowing()) << "closed 1.5 s after the payment";
  // Checked again after the popup has closed, to catch a second payment made on closing.
  EXPECT_EQ(Gems(), before + prize);
}

TEST_F(RewardFeaturesTest, PickingRangerThenMeleeClaimsAMeleeUnit) {
  StartAtLevel(5);
  PopupFreeUnit& popup = *Popups().PopupFreeUnit;
  if (popup.IsShowing()) popup.Hide();  // level index 5 is a free-unit level
  // Opened afresh, so the checks that follow see the state without a choice.
  popup.Show();
  ASSERT_TRUE(popup.IsShowing());
  EXPECT_FALSE(popup.claimButton->IsInteractable()) << "nothing chosen yet";
  EXPECT_FALSE(popup.meleeSelectedFrame->activeSelf());
  EXPECT_FALSE(popup.rangerSelectedFrame->activeSelf());
  Press(popup.rangerUnit);
  EXPECT_TRUE(popup.rangerSelectedFrame->activeSelf());
  // The second pick replaces the first: only one frame may be lit, and the claim below must follow
  // the last pick.
  Press(popup.meleeUnit);
  EXPECT_TRUE(popup.meleeSelectedFrame->activeSelf());
  EXPECT_FALSE(popup.rangerSelectedFrame->activeSelf());

  // A copy, not a reference: the claim changes the live map, and the old one is needed to tell
  // which cell is new.
  const auto units = DataManager::Instance().SaveGameData.Units;
  const int32_t owned = DataManager::Instance().SaveGameData.beastOwned;
  const int64_t gems = Gems();
  Press(popup.claimButton);
  EXPECT_FALSE(popup.IsShowing());
  const auto& after = DataManager::Instance().SaveGameData;
  ASSERT_EQ(after.Units.size(), units.size() + 1);
  // The map is keyed by cell, so a key missing from the copy is the cell that received the free
  // unit. The size check above allows a growth of one.
  for (const auto& [cell, unit] : after.Units)
    if (!units.count(cell)) {
      EXPECT_EQ(unit.race, Race::Melee);
      EXPECT_EQ(unit.level, 0);
    }
  // Melee units are counted in beastOwned, so the counter has to move together with the board.
  EXPECT_EQ(after.beastOwned, owned + 1);
  EXPECT_EQ(after.lastFreeUnitLevel, 5);
  EXPECT_EQ(Gems(), gems) << "free";
}

TEST_F(RewardFeaturesTest, ABoardThatFillsUnderThePopupRefusesTheFreeUnit) {
  StartAtLevel(4);
  PopupFreeUnit& popup = *Popups().PopupFreeUnit;
  popup.Show();
  ASSERT_TRUE(popup.IsShowing());
  Press(popup.rangerUnit);
  // The call itself does the work, so the body is empty; it ends with the first purchase refused.
  // The assertion after it makes sure that the refusal came from a full board and not from
  // something else.
  while (Game().TryBuyUnit(0, Race::Melee)) {
  }
  ASSERT_TRUE(Game().field->IsFull());
  // Taken before the claim, because a refused unit must not be recorded as received at this level.
  const int32_t before = DataManager::Instance().SaveGameData.lastFreeUnitLevel;
  Press(popup.claimButton);
  EXPECT_FALSE(popup.IsShowing());
  PopupAlert& alert = *Popups().PopupAlert;
  ASSERT_TRUE(alert.IsShowing());
  EXPECT_EQ(alert.DescText->text, "Can't receive free unit");
  EXPECT_EQ(DataManager::Instance().SaveGameData.lastFreeUnitLevel, before);
  // A full board never opens it.
  alert.Hide();
  popup.Show();
  EXPECT_FALSE(popup.IsShowing());
}

TEST_F(RewardFeaturesTest, AFirstTimeUnitLevelIsGreetedWithItsNameAndStats) {
  StartAtLevel(4);
  UnitManager& catalog = *UnitManager::Instance();
  // Unit levels count from zero while the names count from one: level 3 appears as "Dino 4", and
  // level 2 further down as "Human 3". On screen, Race::Melee is titled TANKER.
  Game().CreateUnit(3, Race::Melee, glm::vec3(0.0f), glm::vec3(1.0f), Team::Player, true);
  PopupUnlockUnit& popup = *Popups().PopupUnlockUnit;
  ASSERT_TRUE(popup.IsShowing());
  const UnitStat& stat = *catalog.GetUnitStat(3, Race::Melee);
  EXPECT_EQ(popup.title->text, "NEW TANKER");
  EXPECT_EQ(popup.unitName->text, "Dino 4");
  // Formatted with the game's own function from the catalog values, so the test keeps working when
  // the balance numbers change.
  EXPECT_EQ(popup.unitDamage->text, MyFunc::FormatMoney(stat.damage));
  EXPECT_EQ(popup.unitHealth->text, MyFunc::FormatMoney(stat.health));
  EXPECT_NE(popup.unitAvatar->sprite, nullptr);
  Press(popup.BtnClose);
  // Creating another new unit must refill the same popup; a title left at "NEW TANKER" would mean
  // that stale content was shown.
  Game().CreateUnit(2, Race::Ranger, glm::vec3(0.0f), glm::vec3(1.0f), Team::Player, true);
  EXPECT_EQ(popup.title->text, "NEW RANGER");
  EXPECT_EQ(popup.unitName->text, "Human 3");
}

TEST_F(RewardFeaturesTest, TheCollectionShowsUnlockedCardsThenLockedOnesInCatalogOrder) {
  StartAtLevel(4);
  // A reference, so the lists assigned below go straight into the live save that the popup reads.
  auto& save = DataManager::Instance().SaveGameData;
  save.humanUnlocked = {0, 1, 2};
  save.beastUnlocked = {0, 4};  // out of order and with a gap: membership counts
  PopupCollection& popup = *Popups().PopupCollection;
  for (int opening = 0; opening < 2; ++opening) {  // a second opening rebuilds, never adds
    SCOPED_TRACE(opening);
    popup.Show();
    Step(2);
    ASSERT_TRUE(popup.IsShowing());
    const int rangers = UnitManager::Instance()->LevelCount(Race::Ranger);
    const int melees = UnitManager::Instance()->LevelCount(Race::Melee);
    // The checks below reach for the fourth ranger card, index 3, so there have to be at least
    // four levels.
    ASSERT_GT(rangers, 3);
    std::vector<bool> ranger(static_cast<size_t>(rangers), false);
    ranger[0] = ranger[1] = ranger[2] = true;
    EXPECT_EQ(popup.Cards(Race::Ranger), ranger);
    // A card keeps its catalog position whatever its state. With levels 0 and 4 unlocked the row
    // reads open, three locked, open, then locked to the end; unlocked cards are not moved to the
    // front.
    std::vector<bool> melee(static_cast<size_t>(melees), false);
    melee[0] = melee[4] = true;
    EXPECT_EQ(popup.Cards(Race::Melee), melee);
    // On the second pass, cards left over from the first opening would make these counts too
    // large.
    EXPECT_EQ(popup.HumanTabContent->transform()->children().size(), static_cast<size_t>(rangers));
    EXPECT_EQ(popup.BeastTabContent->transform()->children().size(), static_cast<size_t>(melees));
    // The third ranger card is an open one with the unit's name; the fourth is locked.
    auto* open = popup.HumanTabContent->transform()->children()[2]->gameObject()->GetComponent<UnitCard>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->unitName->text, "Human 3");
    EXPECT_NE(popup.HumanTabContent->transform()->children()[3]->gameObject()->GetComponent<UnitCardLocked>(), nullptr);
    // A normalized position of 1 is the top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(popup.scrollRectRanger->verticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(popup.scrollRectMelee->verticalNormalizedPosition(), 1.0f);
    Press(popup.HumanTabButton);
    EXPECT_TRUE(popup.HumanTab->activeSelf());
    EXPECT_FALSE(popup.BeastTab->activeSelf());
    // Scrolled to the bottom before closing, so the second opening has to bring the list back to
    // the top by itself.
    popup.scrollRectRanger->SetVerticalNormalizedPosition(0.0f);
    Press(popup.BtnClose);
    EXPECT_FALSE(popup.IsShowing());
  }
}

TEST_F(RewardFeaturesTest, AFloatingNumberRisesFadesAndGoesBackToItsPool) {
  StartAtLevel(4);
  RewardHooks::ShowFloatGem({1.0f, 0.5f, 2.0f}, 1500);
  // The spawned object is found under the pool's name, the same key that the pool count uses at
  // the end.
  engine::GameObject* spawned = engine::GameObject::Find(FloatGem::kPoolName);
  ASSERT_NE(spawned, nullptr);
  ASSERT_NE(spawned->GetComponent<FloatGem>(), nullptr);
  FloatGem& gem = *spawned->GetComponent<FloatGem>();
  EXPECT_TRUE(gem.IsAnimating());
  EXPECT_EQ(gem.textMesh->text, "1.5K");
  EXPECT_FLOAT_EQ(gem.textMesh->color.a, 1.0f);
  RunSeconds(0.6);
  // After 0.6 s the rise is complete, at the starting height of 0.5 plus kRise, while the alpha is
  // still between 0.1 and 0.9: the number goes on fading after it has stopped moving.
  EXPECT_NEAR(gem.transform()->position().y, 0.5f + FloatGem::kRise, 1e-3f);
  EXPECT_LT(gem.textMesh->color.a, 0.9f);
  EXPECT_GT(gem.textMesh->color.a, 0.1f);
  RunSeconds(0.6);
  EXPECT_FALSE(gem.IsAnimating());
  EXPECT_FALSE(gem.gameObject()->activeSelf());
  // Being inactive is not enough: the object must also be handed back, so that the pool counts it
  // as available for the next number. The reference stays usable because the object is kept and
  // not destroyed.
  EXPECT_FALSE(engine::Pool::IsSpawned(gem.gameObject()));
  EXPECT_EQ(engine::Pool::AvailableCount(FloatGem::kPoolName), 1);
}

}  // namespace

// The pointing hands and the small decorations: where the tutorial hand goes, the hint's
// endless tap, the pulse, the self-hiding placeholder and the page dots.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/game_object.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/scroll_rect.h"
#include "platform/gui/scroll_snap.h"
#include "tests/support/engine_fixture.h"
#include "ui/widgets/auto_disable_on_play.h"
#include "ui/widgets/hand_point_hint.h"
#include "ui/widgets/page_dots.h"
#include "ui/widgets/ping_pong_effect.h"
#include "ui/widgets/tutorial_hand.h"

namespace {
using engine::GameObject;

// Exercises the pointing hands and small decorations on a bare engine, without the game shell.
// Each test builds its own objects, attaches the component, starts it and advances simulated
// frames, then compares positions, scales, colors or active flags with the expected motion.
// Movement is judged by extremes gathered over many frames or by tolerances at chosen moments, so
// the tests fix the range and timing of a motion but not its exact curve.
class HandsTest : public testing_support::EngineTest {};

TEST_F(HandsTest, ClickSuggestionBobsBetweenTheTargetAndTenBelow) {
  auto* hand = GameObject::Create("Hand")->AddComponent<TutorialHand>();
  // Hidden first, so the check after the call proves that the suggestion itself shows the hand.
  hand->gameObject()->SetActive(false);
  const glm::vec3 target{100.0f, 200.0f, 0.0f};
  hand->SuggestClickTarget(target);
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  // Both start far outside any real position, so the first frame replaces them. The hand should
  // then cover heights 190 to 200.
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 90; ++i) {  // 1.5 s: three half-swings
    Step();
    glm::vec3 p = hand->transform()->position();
    EXPECT_FLOAT_EQ(p.x, target.x);
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  EXPECT_NEAR(lowest, target.y - 10.0f, 0.5f);
  EXPECT_NEAR(highest, target.y, 0.5f);
  hand->Hide();
  EXPECT_FALSE(hand->gameObject()->activeSelf());
}

TEST_F(HandsTest, DragTutorialRunsThePathAgainAndAgain) {
  auto* hand = GameObject::Create("Hand")->AddComponent<TutorialHand>();
  const std::vector<glm::vec3> way{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
  hand->ShowTutorial(way);
  EXPECT_EQ(hand->transform()->position(), way[0]);
  // The path is 100 to the right and 100 up, 200 in all. At an even speed and 1.5 s per turn, 1.45
  // s covers about 193 of it and leaves 7 to go, inside the limit of 8.
  RunSeconds(1.45);
  EXPECT_LT(glm::distance(hand->transform()->position(), way[2]), 8.0f);  // near the end of a turn
  RunSeconds(0.1);
  EXPECT_LT(glm::distance(hand->transform()->position(), way[0]), 25.0f);  // and back to the start
  // A new suggestion replaces the drag.
  hand->SuggestClickTarget({5, 5, 0});
  RunSeconds(1.0);
  // Only x is compared, because the click suggestion keeps moving y. A drag still running would
  // pull x along its path between 0 and 100.
  EXPECT_NEAR(hand->transform()->position().x, 5.0f, 1e-3);
}

TEST_F(HandsTest, HintHandTapsWithoutEndFromItsRestingPlace) {
  auto* hint = GameObject::Create("Hint")->AddComponent<HandPointHint>();
  GameObject* hand = GameObject::Create("Hand", hint->transform());
  // Placed off-center on purpose, so that Show has to bring the hand back to the parent's origin.
  hand->transform()->SetLocalPosition({40, 40, 0});
  hint->Show();
  EXPECT_EQ(hand->transform()->localPosition(), glm::vec3(0.0f));
  // Starts at the resting height, so only a movement below it counts as a tap.
  float lowest = 0;
  for (int i = 0; i < 60 * 5; ++i) {
    Step();
    lowest = std::min(lowest, hand->transform()->localPosition().y);
  }
  EXPECT_LT(lowest, -10.0f);  // it taps down
  EXPECT_NEAR(hand->transform()->localPosition().x, 0.0f, 1e-4);
  hint->Hide();
  EXPECT_FALSE(hint->gameObject()->activeSelf());
}

TEST_F(HandsTest, PulseAndPlaceholder) {
  GameObject* go = GameObject::Create("Pulse");
  go->transform()->SetLocalScale(glm::vec3(2.0f));
  auto* pulse = go->AddComponent<PingPongEffect>();
  pulse->scaleAmount = 0.5f;
  pulse->speed = 2.0f;  // half a second each way
  Step();
  RunSeconds(0.5);
  // The amount is added to the original scale: 2.0 + 0.5 = 2.5. Multiplying by 1.5 would give 3.0
  // and fail.
  EXPECT_NEAR(go->transform()->localScale().x, 2.5f, 0.05f);
  RunSeconds(0.5);
  EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 0.05f);

  auto* keep = GameObject::Create("Keep")->AddComponent<AutoDisableOnPlay>();
  // The handle turns false once its object is destroyed, which a raw pointer could not show. The
  // other placeholder leaves IsDestroy alone and is only switched off, so its pointer can still be
  // read.
  engine::Ref<GameObject> gone(GameObject::Create("Gone"));
  gone->AddComponent<AutoDisableOnPlay>()->IsDestroy = true;
  Step(2);
  EXPECT_FALSE(keep->gameObject()->activeSelf());
  EXPECT_FALSE(gone);
}

TEST_F(HandsTest, PageDotsLightThePageOnScreen) {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* view = GameObject::Create("View", canvas->transform());
  view->AddComponent<engine::RectTransform>()->sizeDelta = {400, 400};
  view->AddComponent<engine::Image>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  auto* content = GameObject::Create("Content", view->transform());
  scroll->content = content->AddComponent<engine::RectTransform>();
  for (int i = 0; i < 3; ++i) GameObject::Create("P" + std::to_string(i), content->transform())->AddComponent<engine::RectTransform>();
  auto* snap = view->AddComponent<engine::ScrollSnap>();
  auto* dots = canvas->AddComponent<PageDots>();
  dots->view = snap;
  for (int i = 0; i < 3; ++i) dots->dots.push_back(GameObject::Create("D" + std::to_string(i), canvas->transform())->AddComponent<engine::Image>());
  Step();
  EXPECT_EQ(dots->LitPage(), 0);
  snap->GoToScreen(2);
  // Read without a Step in between, so the lit dot has to follow the jump at once.
  EXPECT_EQ(dots->LitPage(), 2);
  EXPECT_EQ(dots->dots[2]->color, dots->litColor);
  EXPECT_EQ(dots->dots[0]->color, dots->dimColor);
}

}  // namespace

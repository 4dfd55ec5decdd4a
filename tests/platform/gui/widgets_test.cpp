/*
 * Drives the widgets through injected touches and direct calls, then checks the events they report
 * and the canvas positions that result. Expected positions follow from the fixture's placing by
 * centre: a 1000 wide element at x 540 spans 40 to 1040. Layout and scroll positions are read
 * right after the call that sets them, while page slides and tweens need engine time to run first.
 */
#include <gtest/gtest.h>

#include "platform/gui/canvas_group.h"
#include "platform/gui/layout_group.h"
#include "platform/gui/scroll_rect.h"
#include "platform/gui/scroll_snap.h"
#include "platform/gui/ui_tweens.h"
#include "tests/platform/gui/gui_fixture.h"

namespace {

// Builds a view with three pages and a button on each side below it. The view spans x 140 to 940
// and y 460 to 1460, so taps on the buttons at y 100 never land on it.
class PagedViewTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    auto* canvas = MakeCanvas();
    auto* view = MakeImage(canvas, "Hints", {540, 960}, {800, 1000});
    view->AddComponent<engine::ScrollRect>();
    auto* content = engine::GameObject::Create("Content", view->transform());
    view->GetComponent<engine::ScrollRect>()->content = content->AddComponent<engine::RectTransform>();
    // The pages start as 10 by 10 images, yet the tests expect 800 units a page, which is the
    // view's width.
    for (int i = 0; i < 3; ++i) MakeImage(content, "Page" + std::to_string(i), {0, 0}, {10, 10});
    prev = MakeButton(canvas, "Prev", {100, 100}, nullptr);
    next = MakeButton(canvas, "Next", {980, 100}, nullptr);
    snap = view->AddComponent<engine::ScrollSnap>();
    snap->PrevButton = prev;
    snap->NextButton = next;
    // Listening starts before the first Step, so a report of page 0 at startup would show up in
    // the lists the tests compare.
    snap->OnSelectionPageChangedEvent.AddListener([this](int page) { pages.push_back(page); });
    Step();
  }
  float ContentX() { return snap->GetComponent<engine::ScrollRect>()->content->anchoredPosition.x; }
  engine::ScrollSnap* snap = nullptr;
  engine::Button* prev = nullptr;
  engine::Button* next = nullptr;
  std::vector<int> pages;
};

// The page number changes and is reported at once, while the content slides there over time; that
// is why the lists are checked before RunSeconds and the positions after it.
TEST_F(PagedViewTest, ButtonsAndCallsTurnPagesAndReportChanges) {
  EXPECT_EQ(snap->PageCount(), 3);
  EXPECT_EQ(snap->CurrentPage(), 0);
  Tap({980, 100});
  Tap({980, 100});
  Tap({980, 100});  // already on the last page: no change
  EXPECT_EQ(pages, (std::vector<int>{1, 2}));
  RunSeconds(0.5);
  // Page 2 lies two view widths to the left: -2 * 800.
  EXPECT_FLOAT_EQ(ContentX(), -1600.0f);
  Tap({100, 100});
  snap->GoToScreen(-4);  // clamped to the first page
  // The tap goes from 2 to 1 and the call from 1 to 0, each adding one entry.
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 0}));
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
}

// The finger moves 300 units left, from 800 to 500, which is less than half of the 800 wide page,
// and the view still turns one page.
TEST_F(PagedViewTest, SwipeTurnsToTheNextPage) {
  engine::InputInjector::TouchDown({800, 960});
  Step();
  // Each move gets its own Step, so the drag is spread over several frames instead of arriving as
  // one jump.
  for (float x : {700.0f, 600.0f, 500.0f}) {
    engine::InputInjector::TouchMove({x, 960});
    Step();
  }
  engine::InputInjector::TouchUp({500, 960});
  Step();
  EXPECT_EQ(pages, std::vector<int>{1});
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(ContentX(), -800.0f);
}

TEST_F(GuiTest, HorizontalLayoutPlacesActiveChildrenInARow) {
  auto* canvas = MakeCanvas();
  auto* row = MakeImage(canvas, "Row", {540, 960}, {1000, 200});  // spans x 40..1040
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  // The first value insets the left edge and the third the top, as the positions below show.
  layout->padding = {20, 0, 10, 0};
  layout->spacing = 10;
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(MakeImage(row, "Cell" + std::to_string(i), {0, 0}, {100, 80})->GetComponent<engine::RectTransform>());
  // An inactive cell takes neither width nor spacing: the row starts at 40 + 20 = 60, and cell 2
  // follows at 60 + 100 + 10 = 170, where cell 1 would have been.
  cells[1]->gameObject()->SetActive(false);
  layout->LayoutNow();
  EXPECT_FLOAT_EQ(cells[0]->CanvasRect().x, 60);
  EXPECT_FLOAT_EQ(cells[2]->CanvasRect().x, 170);
  EXPECT_FLOAT_EQ(cells[3]->CanvasRect().x, 280);
  EXPECT_FLOAT_EQ(cells[0]->CanvasRect().y + 80, 1060 - 10);  // 10 below the top
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->LayoutNow();
  // The room inside the padding is 1000 - 20 = 980 and the three active cells take 3 * 100 + 2 *
  // 10 = 320, so the row begins at 390.
  EXPECT_FLOAT_EQ(cells[0]->CanvasRect().x, 40 + 20 + (980 - 320) / 2.0f);
}

TEST_F(GuiTest, ToggleAndSliderReportChanges) {
  auto* canvas = MakeCanvas();
  auto* toggleObject = MakeImage(canvas, "Music", {540, 960}, {100, 100});
  auto* toggle = toggleObject->AddComponent<engine::Toggle>();
  auto* check = MakeImage(toggleObject, "Check", {0, 0}, {10, 10})->GetComponent<engine::Image>();
  toggle->graphic = check;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Tap({540, 960});
  // Turns the toggle back on silently. The first tap switched it off, so the second does so again
  // and the list holds two false entries with no true between them.
  toggle->SetIsOnWithoutNotify(true);
  Tap({540, 960});
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
  EXPECT_FALSE(check->enabled());

  auto* sliderObject = MakeImage(canvas, "Bar", {540, 300}, {1000, 50});  // x 40..1040
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  slider->SetValue(2.0f);  // clamped
  slider->SetValue(1.0f);  // unchanged: no event
  // The tap is 250 units into the 1000 wide bar, which gives 0.25.
  Tap({290, 300});
  ASSERT_EQ(values.size(), 2u);
  EXPECT_FLOAT_EQ(values[0], 1.0f);
  EXPECT_FLOAT_EQ(values[1], 0.25f);
}

TEST_F(GuiTest, ScrollViewPositionsAndClipsItsContent) {
  auto* canvas = MakeCanvas();
  auto* view = MakeImage(canvas, "List", {540, 960}, {400, 400});  // 340..740, 760..1160
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  auto* content = engine::GameObject::Create("Content", view->transform());
  auto* crt = content->AddComponent<engine::RectTransform>();
  // With the pivot in the corner too, the content's position is that of its lower left corner, not
  // its centre.
  crt->anchorMin = crt->anchorMax = crt->pivot = {0, 0};
  crt->sizeDelta = {400, 1400};
  scroll->content = crt;
  scroll->SetVerticalNormalizedPosition(1.0f);  // the top
  // The content is 1000 taller than the viewport, so at the top its lower edge sits at -240 and
  // its upper edge meets the viewport's at 1160.
  EXPECT_FLOAT_EQ(crt->CanvasRect().y + 1400, 1160);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(crt->CanvasRect().y, 760);
  // An item scrolled out of the viewport is not hit.
  int clicks = 0;
  auto* item = MakeButton(content, "Item", {200, 1300}, &clicks);
  (void)item;
  Tap({540, 1300 + 760 - 0.0f});  // where the item is, above the viewport
  EXPECT_EQ(clicks, 0);
  scroll->SetVerticalNormalizedPosition(1.0f);
  // Scrolled to the top, the item's centre is at -240 + 1300 = 1060 and it covers y 1010 to 1110,
  // so this tap hits it inside the viewport.
  Tap({540, 1100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, UiTweensFadeAndResize) {
  auto* canvas = MakeCanvas();
  auto* image = MakeImage(canvas, "Caption", {540, 960}, {100, 100})->GetComponent<engine::Image>();
  auto* group = canvas->AddComponent<engine::CanvasGroup>();
  image->color.a = 0;
  // Linear easing makes the halfway value predictable: 0.5 after half of the one second.
  engine::UiTweens::Fade(image, 1.0f, 1.0f)->SetEase(engine::Ease::Linear);
  engine::UiTweens::Fade(group, 0.0f, 0.5f);
  engine::UiTweens::Size(image->rectTransform(), {300, 50}, 0.5f);
  RunSeconds(0.5);
  EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // The group has faded to 0 and hides the image, although the image's own alpha is about half.
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.0f);
  EXPECT_EQ(image->rectTransform()->sizeDelta, glm::vec2(300, 50));
  // Brings the total to 1.1 seconds, past the end of the longer fade, where the alpha must rest at
  // exactly its target.
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

}  // namespace

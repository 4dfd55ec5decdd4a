/*
 * Injects touches into canvases built by the tests and checks which object receives the press,
 * click or drag, and where elements lie on the screen. A touch takes effect when the next frame is
 * stepped, while direct hit tests and rectangle reads answer at once from the current tree. Canvas
 * units equal pixels on the 1080x1920 screen, with y counted upwards from the bottom, so {540,
 * 960} is its centre. The event system and the screen are reached through static members, so a
 * changed resolution or inset applies to everything read after it.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/automation.h"
#include "platform/engine/screen.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/gui_automation.h"
#include "platform/gui/safe_area.h"
#include "platform/gui/scroll_rect.h"
#include "tests/platform/gui/gui_fixture.h"

namespace {

using engine::EventSystem;

TEST_F(GuiTest, PointerOverUiOnlyOverAnElement) {
  auto* canvas = MakeCanvas();
  MakeButton(canvas, "Play", {540, 960}, nullptr);
  struct Case { glm::vec2 at; bool over; };
  // The button is 200x100 and covers x 440 to 640 and y 910 to 1010. The point {639, 1009} is just
  // inside its top-right corner, and {700, 960} is level with it but beyond its right edge.
  for (Case c : {Case{{540, 960}, true}, Case{{639, 1009}, true}, Case{{700, 960}, false}, Case{{100, 100}, false}}) {
    engine::InputInjector::TouchDown(c.at);
    Step();
    EXPECT_EQ(EventSystem::current->IsPointerOverGameObject(), c.over) << c.at.x << "," << c.at.y;
    // The finger is lifted and a frame stepped so that the next case starts with no touch held.
    engine::InputInjector::TouchUp(c.at);
    Step();
  }
}

TEST_F(GuiTest, TopmostElementTakesTheClick) {
  auto* back = MakeCanvas("Back", 0);
  auto* front = MakeCanvas("Front", 5);
  int under = 0, over = 0, sibling = 0, overlay = 0;
  MakeButton(back, "Under", {540, 960}, &under);
  MakeButton(back, "Sibling", {540, 960}, &sibling);  // later sibling draws on top
  Tap({540, 960});
  EXPECT_EQ(under, 0);
  EXPECT_EQ(sibling, 1);
  // The canvas's sorting order counts before the order of creation: 5 lies in front of 0, although
  // "Over" is made later.
  MakeButton(front, "Overlay", {540, 960}, &overlay);
  MakeButton(back, "Over", {540, 960}, &over);  // newer, but on the lower canvas
  Tap({540, 960});
  EXPECT_EQ(overlay, 1);
  // The one click is the sibling's from the first tap. The second tap went to the overlay and
  // added nothing below it.
  EXPECT_EQ(over + sibling + under, 1);
}

TEST_F(GuiTest, NonInteractableButtonGetsNoClickAndSwallowsIt) {
  auto* canvas = MakeCanvas();
  int below = 0, disabled = 0;
  MakeButton(canvas, "Below", {540, 960}, &below);
  auto* b = MakeButton(canvas, "Disabled", {540, 960}, &disabled);
  // The button still covers "Below" and still takes the hit. It just does nothing with it, so a
  // locked button does not open the way to what lies behind.
  b->interactable = false;
  Tap({540, 960});
  EXPECT_EQ(disabled, 0);
  EXPECT_EQ(below, 0);
  b->interactable = true;
  Tap({540, 960});
  EXPECT_EQ(disabled, 1);
}

TEST_F(GuiTest, CanvasGroupsDecideWhatTakesTheClick) {
  // Only blocksRaycasts decides here. At alpha 0 the group still swallows the tap while it blocks,
  // and lets it through to the button once it does not, so fading a popup out is not enough to
  // free what is under it.
  struct Case { const char* name; float alpha; bool blocks; bool interactable; int buttonClicks; };
  const Case cases[] = {
      {"invisible group still swallows", 0.0f, true, true, 0},
      {"group passing rays through", 0.0f, false, true, 1},
      {"visible blocking group", 1.0f, true, true, 0},
  };
  for (auto& c : cases) {
    // A new engine for each case, so that no canvas or popup of the case before lies over the
    // button. The canvas has to be made after it.
    engine::Engine::Destroy();
    engine::Engine::Create(Options());
    auto* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas, "Play", {540, 960}, &clicks);
    auto* popup = engine::GameObject::Create("Popup", canvas->transform());
    popup->AddComponent<engine::RectTransform>()->Stretch();
    auto* group = popup->AddComponent<engine::CanvasGroup>();
    group->alpha = c.alpha;
    group->blocksRaycasts = c.blocks;
    group->interactable = c.interactable;
    // The shade fills the screen and comes after the button among the canvas's children, so it is
    // in front. It is the graphic that can be hit: the popup itself has only a rectangle and a
    // group.
    auto* shade = MakeImage(popup, "Shade", {540, 960}, {1080, 1920});
    shade->GetComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
    Tap({540, 960});
    EXPECT_EQ(clicks, c.buttonClicks) << c.name;
  }
}

TEST_F(GuiTest, NonInteractableGroupDisablesButtonsBelowIt) {
  auto* canvas = MakeCanvas();
  auto* panel = engine::GameObject::Create("Panel", canvas->transform());
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  int clicks = 0;
  auto* b = MakeButton(panel, "Play", {540, 960}, &clicks);
  Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  // The button's own flag was never changed. IsInteractable() also takes in the groups above it,
  // so code that asks whether a button can be used must call it and not read the field.
  EXPECT_FALSE(b->IsInteractable());
  group->interactable = true;
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, ClickOnAChildLabelReachesTheButton) {
  auto* canvas = MakeCanvas();
  int clicks = 0;
  auto* b = MakeButton(canvas, "Play", {540, 960}, &clicks);
  auto* label = engine::GameObject::Create("Label", b->transform());
  label->AddComponent<engine::RectTransform>()->Stretch();
  label->AddComponent<engine::Text>()->text = "PLAY";
  // The two questions differ: Raycast names the front graphic's object, here the label, while
  // ReceiverAt names the object that handles the pointer, here the button above it in the tree.
  EXPECT_EQ(EventSystem::current->Raycast({540, 960}), label);
  EXPECT_EQ(EventSystem::current->ReceiverAt({540, 960}), b->gameObject());
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, ReleaseElsewhereOrDragGivesNoClick) {
  auto* canvas = MakeCanvas();
  int clicks = 0;
  auto* b = MakeButton(canvas, "Play", {540, 960}, &clicks);
  engine::InputInjector::TouchDown({540, 960});
  Step();
  EXPECT_TRUE(b->IsPressed());
  // Released away from the button it went down on, the touch ends the pressed state but does not
  // count as a click.
  engine::InputInjector::TouchUp({100, 100});
  Step();
  EXPECT_FALSE(b->IsPressed());
  EXPECT_EQ(clicks, 0);

  // Inside a scroll view, a drag scrolls instead of clicking.
  auto* view = MakeImage(canvas, "View", {540, 500}, {600, 300});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  auto* content = engine::GameObject::Create("Content", view->transform());
  auto* crt = content->AddComponent<engine::RectTransform>();
  // With anchors and pivot at the view's top-left corner, the position is 0 when nothing is
  // scrolled and goes negative in x as the content moves left.
  crt->anchorMin = crt->anchorMax = crt->pivot = {0, 1};
  crt->sizeDelta = {1800, 300};
  scroll->content = crt;
  scroll->vertical = false;
  int inner = 0;
  auto* item = MakeButton(content, "Item", {0, 0}, &inner);
  auto* irt = item->GetComponent<engine::RectTransform>();
  irt->anchorMin = irt->anchorMax = {0, 1};
  irt->pivot = {0, 1};
  // The view covers x 240 to 840 and y 350 to 650, and the item sits in its top-left corner at x
  // 240 to 440, y 550 to 650, so the finger goes down in the item's middle.
  engine::InputInjector::TouchDown({340, 600});
  Step();
  engine::InputInjector::TouchMove({300, 600});
  Step();
  engine::InputInjector::TouchMove({240, 600});
  Step();
  // The item has moved with the finger to x 140 to 340, so the release is still over it. The drag
  // takes the click away, not the place of the release.
  engine::InputInjector::TouchUp({240, 600});
  Step();
  EXPECT_EQ(inner, 0);
  // Both moves count in full: 40 and then 60 pixels make 100.
  EXPECT_FLOAT_EQ(crt->anchoredPosition.x, -100.0f);
  // The content is 1800 wide in a view of 600, which leaves 1200 to scroll.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 100.0f / 1200.0f, 1e-4);
}

TEST_F(GuiTest, CanvasScalesToOtherScreens) {
  // The factor blends the width and height ratios to 1080x1920 by the match value: 0 takes the
  // width, 1 the height (2400 / 1920 = 1.25). At 0.5 it is their geometric mean: ratios 2 and 1
  // give the square root of 2, about 1.414. The button's corner at {440, 910} units is multiplied
  // by it, as in 440 * 1.25 = 550.
  struct Case { int w, h; float match; float factor; glm::vec2 buttonMin; };
  const Case cases[] = {
      {1080, 1920, 0.0f, 1.0f, {440, 910}},
      {540, 960, 0.0f, 0.5f, {220, 455}},
      {1080, 2400, 0.0f, 1.0f, {440, 910}},
      {1080, 2400, 1.0f, 1.25f, {550, 1137.5f}},
      {2160, 1920, 0.5f, 1.41421356f, {622.25f, 1286.93f}},
  };
  auto* canvasObject = MakeCanvas();
  auto* canvas = canvasObject->GetComponent<engine::Canvas>();
  auto* b = MakeButton(canvasObject, "Play", {540, 960}, nullptr);
  for (auto& c : cases) {
    // No frame is stepped in this loop: the new size and match value must show in the next read.
    engine::Screen::SetResolution(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4) << c.w << "x" << c.h;
    // The canvas's size is in units, so it shrinks as the factor grows: 1080 pixels at 1.25 are
    // 864 units.
    EXPECT_NEAR(canvas->size().x * c.factor, float(c.w), 1e-2);
    engine::UiRect r = b->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.x, c.buttonMin.x, 0.05) << c.w << "x" << c.h;
    EXPECT_NEAR(r.y, c.buttonMin.y, 0.05) << c.w << "x" << c.h;
    EXPECT_NEAR(r.width, 200 * c.factor, 0.05);
  }
  engine::Screen::SetResolution(540, 960);
  canvas->matchWidthOrHeight = 0;
  // The safe area is given in pixels, but the canvas reports it in units: 40 / 0.5 = 80. The
  // fitter's ScreenRect() below is in pixels again, so it reads 40.
  engine::Screen::SetSafeArea({0, 40, 540, 880});
  EXPECT_NEAR(canvas->SafeAreaRect().y, 80.0f, 1e-4);
  auto* hud = engine::GameObject::Create("Hud", canvasObject->transform());
  hud->AddComponent<engine::RectTransform>();
  hud->AddComponent<engine::SafeAreaFitter>();
  engine::UiRect safe = hud->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_NEAR(safe.y, 40.0f, 1e-3);
  EXPECT_NEAR(safe.height, 880.0f, 1e-3);
  // The hud now lies over the button but has no graphic, so it does not take the tap.
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  Tap({270, 480});  // the button's centre at half size
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, ElementsKeptOnTheSafeAreaClearTheInsetsAndTakeTouchesThere) {
  engine::Screen::SetResolution(540, 960);
  // That is 60 at the top, 40 at the bottom and 20 at each side, in pixels. The safe area left is
  // 500x860 with its corner at {20, 40}.
  engine::Screen::SetSafeAreaInsets({60, 20, 40, 20});
  auto* canvasObject = MakeCanvas();  // 1080x1920 units at half size
  // A button anchored to the bottom-right corner, and a panel centred on the screen.
  auto* b = MakeButton(canvasObject, "Corner", {0, 0}, nullptr);
  auto* rt = b->GetComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
  rt->sizeDelta = {200, 100};
  // At half size the 200x100 units are 100x50 pixels, flush with the right and bottom edges.
  const engine::UiRect loose = rt->ScreenRect();
  EXPECT_NEAR(loose.x + loose.width, 540.0f, 1e-3);
  EXPECT_NEAR(loose.y, 0.0f, 1e-3);
  rt->keepInSafeArea = true;
  // The flag shifts the button by the insets of its corner, to x 420 to 520 and y 40 to 90. Its
  // size stays as it was, in pixels and in units.
  const engine::UiRect kept = rt->ScreenRect();
  EXPECT_NEAR(kept.x + kept.width, 520.0f, 1e-3);
  EXPECT_NEAR(kept.y, 40.0f, 1e-3);
  EXPECT_NEAR(kept.width, 100.0f, 1e-3);
  EXPECT_EQ(rt->size(), glm::vec2(200, 100));
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  Tap({515, 45});  // inside the kept button, outside where it would be without the insets
  EXPECT_EQ(clicks, 1);
  // A stretched element kept on the safe area is the safe area.
  auto* hud = engine::GameObject::Create("Hud", canvasObject->transform());
  auto* hrt = hud->AddComponent<engine::RectTransform>();
  hrt->Stretch();
  // A stretched element takes its size from the area it is anchored to, so here the flag changes
  // the size too, unlike for the fixed-size button: 540 - 40 = 500 and 960 - 100 = 860.
  hrt->keepInSafeArea = true;
  const engine::UiRect safe = hrt->ScreenRect();
  EXPECT_NEAR(safe.x, 20.0f, 1e-3);
  EXPECT_NEAR(safe.y, 40.0f, 1e-3);
  EXPECT_NEAR(safe.width, 500.0f, 1e-3);
  EXPECT_NEAR(safe.height, 860.0f, 1e-3);
}

TEST_F(GuiTest, RectTransformNestsAnchorsPivotsAndScale) {
  auto* canvas = MakeCanvas();
  auto* panel = engine::GameObject::Create("Panel", canvas->transform());
  auto* prt = panel->AddComponent<engine::RectTransform>();
  prt->anchorMin = {0, 0};
  prt->anchorMax = {1, 0.5f};  // bottom half, inset 40 on each side
  // With the anchors apart, sizeDelta is added to the space between them: 1080 - 80 = 1000 and 960
  // - 80 = 880. The rest is shared by both sides, which puts the corner at {40, 40}.
  prt->sizeDelta = {-80, -80};
  auto* child = engine::GameObject::Create("Child", panel->transform());
  auto* crt = child->AddComponent<engine::RectTransform>();
  crt->anchorMin = crt->anchorMax = {1, 1};  // top-right corner of the panel
  crt->pivot = {1, 1};
  crt->sizeDelta = {100, 50};
  // The panel's top-right corner is {1040, 920}, so the child's pivot is at {1030, 910}. Less its
  // size of 100x50, its lower left corner is {930, 860}.
  crt->anchoredPosition = {-10, -10};
  engine::UiRect p = prt->CanvasRect();
  EXPECT_FLOAT_EQ(p.x, 40);
  EXPECT_FLOAT_EQ(p.y, 40);
  EXPECT_FLOAT_EQ(p.width, 1000);
  EXPECT_FLOAT_EQ(p.height, 880);
  engine::UiRect c = crt->CanvasRect();
  EXPECT_FLOAT_EQ(c.x, 930);
  EXPECT_FLOAT_EQ(c.y, 860);
  // The pivot stays at {1030, 910} while the size halves to 50x25, so the lower left corner moves
  // to {980, 885}.
  child->transform()->SetLocalScale({0.5f, 0.5f, 1});  // about the pivot (top-right)
  c = crt->CanvasRect();
  EXPECT_FLOAT_EQ(c.x, 980);
  EXPECT_FLOAT_EQ(c.y, 885);
  EXPECT_FLOAT_EQ(c.width, 50);
}

TEST_F(GuiTest, AutomationClickFollowsTheUiRules) {
  engine::Automation::RegisterCoreCommands();
  engine::RegisterGuiAutomation();
  auto* canvas = MakeCanvas();
  int clicks = 0;
  auto* play = MakeButton(canvas, "Play", {540, 960}, &clicks);
  auto* label = engine::GameObject::Create("Label", play->transform());
  label->AddComponent<engine::Text>();
  auto* locked = MakeButton(canvas, "Locked", {100, 100}, nullptr);
  locked->interactable = false;
  engine::GameObject::Create("Label", locked->transform())->AddComponent<engine::Text>();
  MakeButton(canvas, "Hidden", {100, 300}, nullptr)->gameObject()->SetActive(false);
  auto* panel = engine::GameObject::Create("Panel", canvas->transform());
  // This panel holds only an image and no button: a group that is not interactable makes a click
  // fail on whatever lies under it.
  panel->AddComponent<engine::CanvasGroup>()->interactable = false;
  MakeImage(panel, "Label", {900, 100}, {50, 50});
  auto* ghost = engine::GameObject::Create("Ghost", canvas->transform());
  // The button in here is interactable, but a real touch would pass through it, so the command
  // refuses the click with an error of its own.
  ghost->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  MakeButton(ghost, "Pass", {900, 300}, nullptr);
  // A refused click names the path that was asked for, even when the lock is on a button above it,
  // as with the label of "Locked".
  struct Case { const char* path; bool ok; const char* error; };
  const Case cases[] = {
      {"Canvas/Play", true, ""},
      {"Canvas/Play/Label", true, ""},
      {"Canvas/Locked/Label", false, "\"Canvas/Locked/Label\" is not interactable"},
      {"Canvas/Nothing", false, "no object at \"Canvas/Nothing\""},
      {"Canvas/Hidden", false, "\"Canvas/Hidden\" is inactive"},
      {"Canvas/Locked", false, "\"Canvas/Locked\" is not interactable"},
      {"Canvas/Panel/Label", false, "\"Canvas/Panel/Label\" is not interactable"},
      {"Canvas/Ghost/Pass", false, "\"Canvas/Ghost/Pass\" takes no pointer input (canvas group)"},
  };
  for (auto& c : cases) {
    auto r = engine::Automation::Execute({{"do", "click"}, {"path", c.path}});
    EXPECT_EQ(r["ok"], c.ok) << c.path;
    if (!c.ok) {
      EXPECT_EQ(r["error"], c.error) << c.path;
    }
  }
  // The two accepted paths, the button and its label, both reach the same listener. The refused
  // ones add nothing.
  EXPECT_EQ(clicks, 2);

  // A tap goes by screen position instead of by path, and reports the path of what it hit, or null
  // where nothing lies under the point.
  auto tap = engine::Automation::Execute({{"do", "tap"}, {"x", 540}, {"y", 960}});
  EXPECT_EQ(tap["ok"], true);
  EXPECT_EQ(tap["hit"], "Canvas/Play");
  EXPECT_EQ(clicks, 3);
  auto miss = engine::Automation::Execute({{"do", "tap"}, {"x", 5}, {"y", 1900}});
  EXPECT_TRUE(miss["hit"].is_null());
}

// A component that only wants presses (a press effect) still gets them on a locked
// button's object, as it decides for itself.
class PressProbe : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  int downs = 0;
  void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
};

// Hit tests read what they know of each object's components again only when its list of
// components changes: every other change must still show in the very next hit test.
TEST_F(GuiTest, HitTestsFollowEveryChangeToTheTree) {
  auto* canvas = MakeCanvas();
  auto* panel = engine::GameObject::Create("Panel", canvas->transform());
  panel->AddComponent<engine::RectTransform>()->Stretch();
  auto* item = engine::GameObject::Create("Item", panel->transform());
  auto* rt = Place(item, {300, 300}, {100, 100});
  const glm::vec2 at{300, 300};  // on a 1080x1920 screen a canvas unit is a pixel
  auto hit = [&](glm::vec2 p) { return EventSystem::current->Raycast(p); };
  engine::GameObject* other = nullptr;
  // Inside this test the type hides the fixture's Step(). No frame runs between the changes, so
  // each must show at once.
  struct Step {
    const char* change;
    std::function<void()> apply;
    glm::vec2 point;
    bool hits;
  };
  // Every entry starts from what the ones before left, so their order matters. The transform's
  // local position is added to the anchored one: 600 - 300 brings the item back over 300. At scale
  // 0.1 the item is 10 wide and covers 295 to 305, so the point at 320 misses it; at full size it
  // covers 250 to 350.
  const std::vector<Step> steps = {
      {"no graphic yet", [] {}, at, false},
      {"an image added", [&] { item->AddComponent<engine::Image>(); }, at, true},
      {"moved away", [&] { rt->anchoredPosition = {600, 300}; }, at, false},
      {"found where it went", [] {}, {600, 300}, true},
      {"moved back by its transform", [&] { item->transform()->SetLocalPosition({-300, 0, 0}); }, at, true},
      {"shrunk by its scale", [&] { item->transform()->SetLocalScale({0.1f, 0.1f, 1.0f}); }, {320, 300}, false},
      {"grown back", [&] { item->transform()->SetLocalScale({1, 1, 1}); }, {320, 300}, true},
      {"image disabled", [&] { item->GetComponent<engine::Image>()->SetEnabled(false); }, at, false},
      {"image enabled", [&] { item->GetComponent<engine::Image>()->SetEnabled(true); }, at, true},
      {"not a ray cast target", [&] { item->GetComponent<engine::Image>()->raycastTarget = false; }, at, false},
      {"a target again", [&] { item->GetComponent<engine::Image>()->raycastTarget = true; }, at, true},
      {"parent hidden", [&] { panel->SetActive(false); }, at, false},
      {"parent shown", [&] { panel->SetActive(true); }, at, true},
      {"group lets pointers through", [&] { panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, at, false},
      {"group blocks again", [&] { panel->GetComponent<engine::CanvasGroup>()->blocksRaycasts = true; }, at, true},
      {"masked out by the parent",
       [&] {
         panel->AddComponent<engine::RectMask2D>();
         auto* prt = panel->GetComponent<engine::RectTransform>();
         prt->anchorMin = prt->anchorMax = {0, 0};
         prt->sizeDelta = {100, 100};
         prt->anchoredPosition = {900, 900};
       },
       at, false},
      {"mask removed", [&] {
         // The step before changed the mask and also the panel's size and place. Both are put
         // back, as the steps after this one rely on the item lying over the point again.
         engine::DestroyImmediate(panel->GetComponent<engine::RectMask2D>());
         panel->GetComponent<engine::RectTransform>()->Stretch();
       },
       at, true},
      {"image destroyed", [&] { engine::DestroyImmediate(item->GetComponent<engine::Image>()); }, at, false},
      {"a text in its place", [&] { item->AddComponent<engine::Text>(); }, at, true},
      // Gone for the rest of the frame, before the engine removes it at the frame's end.
      {"text marked for destruction", [&] { engine::Destroy(item->GetComponent<engine::Text>()); }, at, false},
      {"an image again", [&] { item->AddComponent<engine::Image>(); }, at, true},
      {"its canvas disabled", [&] { canvas->GetComponent<engine::Canvas>()->SetEnabled(false); }, at, false},
      {"its canvas enabled", [&] { canvas->GetComponent<engine::Canvas>()->SetEnabled(true); }, at, true},
      {"kept in a safe area clear of it",
       [&] {
         // An inset of 1500 is more than the screen's 1080, so no width is left to the safe area.
         // The item's flag stays on in the next step, where empty insets make the safe area the
         // whole screen.
         engine::Screen::SetSafeAreaInsets({0, 0, 0, 1500});
         rt->keepInSafeArea = true;
       },
       at, false},
      {"the whole screen again", [&] { engine::Screen::SetSafeAreaInsets({}); }, at, true},
      {"object destroyed, a bare one made",
       [&] {
         // From here on `item` and its rectangle are gone, and later steps may use only `other`.
         // The new object has the same place but no graphic, so a hit would mean that something
         // remembered of the old one was used for it.
         engine::DestroyImmediate(item);
         other = engine::GameObject::Create("Bare", panel->transform());
         Place(other, {300, 300}, {100, 100});
       },
       at, false},
      {"moved under another canvas", [&] {
         // With false, the object keeps its local placement and not its world one. As both
         // canvases cover the screen, it stays over the same point.
         other->AddComponent<engine::Image>();
         other->transform()->SetParent(MakeCanvas("Second", 3)->transform(), false);
       },
       at, true},
  };
  for (const Step& step : steps) {
    step.apply();
    // The second question may be answered from what the first one remembered, and must give the
    // same result.
    for (int again = 0; again < 2; ++again)
      EXPECT_EQ(hit(step.point) != nullptr, step.hits) << step.change << (again ? " (asked again)" : "");
  }
}

// Which element is in front follows the canvases' sorting order and the siblings' order
// from one hit test to the next, with nothing else in between.
TEST_F(GuiTest, TheFrontHitFollowsSortingAndSiblingOrder) {
  auto* low = MakeCanvas("Low", 0);
  auto* high = MakeCanvas("High", 1);
  auto* a = MakeImage(low, "A", {300, 300}, {200, 200});
  auto* b = MakeImage(low, "B", {300, 300}, {200, 200});
  auto* c = MakeImage(high, "C", {300, 300}, {200, 200});
  const glm::vec2 at{300, 300};
  auto front = [&] { return EventSystem::current->Raycast(at); };
  EXPECT_EQ(front(), c);
  // The order 2 now beats the other canvas's 1. Of the two images on this canvas, B is the later
  // sibling and so in front.
  low->GetComponent<engine::Canvas>()->sortingOrder = 2;
  EXPECT_EQ(front(), b);
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(front(), a);
  low->GetComponent<engine::Canvas>()->SetEnabled(false);
  EXPECT_EQ(front(), c);
  // Changed while the canvas is off, so the new value must be picked up when it comes back. B is
  // the first sibling and lies behind A, but A no longer takes hits.
  a->GetComponent<engine::Image>()->raycastTarget = false;
  low->GetComponent<engine::Canvas>()->SetEnabled(true);
  EXPECT_EQ(front(), b);
}

// Hit tests walk the canvases without building the draw list: over a tree of masks,
// groups and overlapping canvases they must name exactly the draw list's hits, front first.
TEST_F(GuiTest, HitTestsNameTheDrawListsHitsFrontFirst) {
  auto* back = MakeCanvas("Back", 0);
  auto* front = MakeCanvas("Front", 2);
  MakeImage(back, "Ground", {540, 960}, {1080, 1920});
  // A masked scroll area whose content reaches past it, a mask inside it.
  auto* view = MakeImage(back, "View", {300, 600}, {400, 400});
  view->AddComponent<engine::RectMask2D>();
  auto* content = MakeImage(view, "Content", {200, 100}, {300, 800});
  auto* inner = MakeImage(content, "Inner", {150, 400}, {200, 200});
  inner->AddComponent<engine::RectMask2D>();
  // "Deep" spans 0 to 300 each way in a mask of 200, so its outer part is cut off. It can be hit
  // only where both masks around it let it show.
  MakeImage(inner, "Deep", {150, 150}, {300, 300});
  // A group letting pointers through, with a child that ignores it and one that does not.
  auto* pass = MakeImage(back, "Pass", {800, 1200}, {400, 400});
  pass->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  auto* own = MakeImage(pass, "Own", {100, 100}, {150, 150});
  // Its own group blocks pointers and cuts it off from the parent's setting, so "Own" is hit while
  // "Pass" and "Through" are not.
  own->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
  MakeImage(pass, "Through", {300, 300}, {150, 150});
  // This one is drawn and must be dropped by the hit test, whereas the disabled "Off" below is not
  // to be hit because its image is off.
  MakeImage(back, "NoTarget", {540, 300}, {300, 300})->GetComponent<engine::Image>()->raycastTarget = false;
  MakeImage(back, "Off", {540, 500}, {300, 300})->GetComponent<engine::Image>()->SetEnabled(false);
  MakeImage(front, "Popup", {540, 1200}, {500, 300});
  Step();

  // The draw list runs from back to front, so it is read in reverse to get the front hit first. An
  // item counts if it is a target, its groups block, the point is in its rectangle and, when
  // clipped, in the clip rectangle as well.
  auto expected = [](glm::vec2 p) {
    std::vector<engine::Graphic*> hits;
    auto items = engine::CollectUiDrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->graphic->raycastTarget && it->blocksRaycasts && it->screenRect.Contains(p) &&
          (!it->clipped || it->clipRect.Contains(p)))
        hits.push_back(it->graphic);
    return hits;
  };
  int checked = 0, deep = 0;
  // The grid has 36 by 64 points, 2304 in all, starting 5 pixels in from the edges.
  for (float x = 5; x < 1080; x += 30)
    for (float y = 5; y < 1920; y += 30) {
      const glm::vec2 p{x, y};
      std::vector<engine::Graphic*> got;
      for (auto& hit : EventSystem::current->RaycastAll(p)) got.push_back(hit.graphic);
      const auto want = expected(p);
      // The whole list is compared, order included, and the first mismatch ends the test instead
      // of repeating itself over the grid.
      ASSERT_EQ(got, want) << x << "," << y;
      EXPECT_EQ(EventSystem::current->Raycast(p), want.empty() ? nullptr : want.front()->gameObject());
      // These counts guard against a comparison of empty lists, which would pass without having
      // tested the order or the nested masks.
      checked += want.size() > 1;
      deep += !want.empty() && want.front()->gameObject()->name() == "Deep";
    }
  EXPECT_GT(checked, 100);  // the grid does reach stacked elements
  EXPECT_GT(deep, 0);
}

TEST_F(GuiTest, OtherHandlersOnALockedButtonStillSeePresses) {
  auto* canvas = MakeCanvas();
  int clicks = 0;
  auto* b = MakeButton(canvas, "Play", {540, 960}, &clicks);
  auto* probe = b->gameObject()->AddComponent<PressProbe>();
  b->interactable = false;
  Tap({540, 960});
  // The lock belongs to the button component alone. The press still reaches the object, and the
  // other handler on it is called.
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->IsPressed());
}

}  // namespace

namespace {

// Stands for an object outside the UI: it has no graphic and no canvas above it, so a UI hit test
// cannot find it.
class BoardPiece : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  int downs = 0;
  void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
};

TEST_F(GuiTest, TouchesMissingTheUiReachTheWorldTarget) {
  auto* canvas = MakeCanvas();
  int clicks = 0;
  MakeButton(canvas, "Play", {540, 960}, &clicks);
  auto* piece = engine::GameObject::Create("Piece")->AddComponent<BoardPiece>();
  // The function maps a screen point to the object that gets the touch, or to null for none: here
  // the piece for y below 500. It is the only way for a press to reach the piece.
  engine::EventSystem::current->SetWorldPointerTarget(
      [piece](const glm::vec2& p) { return p.y < 500 ? piece->gameObject() : nullptr; });
  Tap({540, 100});
  Tap({540, 960});  // the UI is in front
  EXPECT_EQ(piece->downs, 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

/*
 * Builds the test network's visible objects from engine components: a full-screen ad and a banner
 * strip, each on its own canvas that survives scene loads. Open fills in the screen's times and
 * callbacks before Build, because Build ends with a first Update that already reads them. Update
 * then drives the reward countdown and the automatic close from real time. The button and the
 * timer both end in Close, which reports at most once.
 */
#include "platform/sdk/ads/test_ad_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/sdk/ads/ad_network.h"

namespace sdk::ads {

namespace {

// Above the game's canvases and the service overlay.
constexpr int kScreenSortingOrder = 32000;
// Below the full-screen ad's order, so an open test ad covers the banner.
constexpr int kBannerSortingOrder = 31000;

// Reuses a RectTransform the object already has and adds one otherwise.
engine::RectTransform* Rect(engine::GameObject* go) {
  auto* rt = go->GetComponent<engine::RectTransform>();
  return rt ? rt : go->AddComponent<engine::RectTransform>();
}

engine::Text* AddText(engine::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 anchor,
                      glm::vec2 size, int fontSize) {
  auto* go = engine::GameObject::Create(name, parent->transform());
  auto* rt = Rect(go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  // Labels must not catch touches, or the one on the close button would lie over the button's own
  // image.
  t->raycastTarget = false;
  return t;
}

}  // namespace

TestAdScreen* TestAdScreen::Open(const std::string& title, double rewardSeconds, std::function<void()> onReward,
                                 std::function<void()> onClosed) {
  auto* go = engine::GameObject::Create("TestAdScreen");
  engine::DontDestroyOnLoad(go);
  go->AddComponent<engine::Canvas>()->sortingOrder = kScreenSortingOrder;
  auto* screen = go->AddComponent<TestAdScreen>();
  screen->_openedAt = engine::Time::realtimeSinceStartupAsDouble();
  // Without a reward handler the time is zero and Update skips the countdown, leaving its text
  // empty.
  screen->_rewardSeconds = onReward ? rewardSeconds : 0;
  screen->_autoCloseSeconds = AdNetwork::Get().Settings().AutoCloseSeconds();
  screen->_onReward = std::move(onReward);
  screen->_onClosed = std::move(onClosed);
  screen->Build(title);
  return screen;
}

void TestAdScreen::Build(const std::string& title) {
  auto* panel = engine::GameObject::Create("Panel", transform());
  Rect(panel)->Stretch();
  auto* background = panel->AddComponent<engine::Image>();
  background->color = {0.08f, 0.08f, 0.12f, 0.96f};  // takes every touch meant for the game

  AddText(panel, "Title", title, {0.5f, 0.6f}, {900, 200}, 64);
  _countdown = AddText(panel, "Countdown", "", {0.5f, 0.45f}, {900, 120}, 48);

  auto* close = engine::GameObject::Create("CloseButton", panel->transform());
  auto* rt = Rect(close);
  // Anchor and pivot are both the top right corner, so the button sits 40 units in from the right
  // edge and 80 down from the top.
  rt->anchorMin = rt->anchorMax = {1.0f, 1.0f};
  rt->pivot = {1.0f, 1.0f};
  rt->sizeDelta = {220, 120};
  rt->anchoredPosition = {-40, -80};
  close->AddComponent<engine::Image>()->color = {0.85f, 0.85f, 0.85f, 1.0f};
  auto* button = close->AddComponent<engine::Button>();
  button->onClick.AddListener([this] { Close(); });
  AddText(close, "Label", "Close", {0.5f, 0.5f}, {220, 120}, 44)->color = {0, 0, 0, 1};
  // Shows the countdown at once instead of a frame later. With a reward time of zero, the reward
  // is earned here, before Open returns.
  Update();
}

void TestAdScreen::Update() {
  if (_closed) return;
  double elapsed = engine::Time::realtimeSinceStartupAsDouble() - _openedAt;
  if (_onReward && !_rewardEarned) {
    double left = _rewardSeconds - elapsed;
    // The small tolerance absorbs rounding in the clock difference, so the reward does not slip to
    // the next frame.
    if (left <= 1e-6) {
      // Set before the handler runs, so the reward is given once. The handler is called through a
      // copy because it may close the screen, and OnDestroy clears _onReward.
      _rewardEarned = true;
      if (_countdown) _countdown->text = "Reward earned";
      auto reward = _onReward;
      reward();
    } else if (_countdown) {
      // Rounds up, so 4.5 seconds left reads 5 and the text does not reach 0 before the reward.
      // Taking off the tolerance keeps 4.0000005 at 4 instead of 5.
      _countdown->text = fmt::format("Reward in {}", static_cast<int>(std::ceil(left - 1e-6)));
    }
  }
  // Comes after the reward step, so when both fall due in the same frame the reward is given
  // first. Zero turns the automatic close off.
  if (_autoCloseSeconds > 0 && elapsed + 1e-6 >= _autoCloseSeconds) Close();
}

void TestAdScreen::OnDestroy() {
  // Destroyed from outside (engine shutdown): nobody is told of a close any more.
  _closed = true;
  _onClosed = nullptr;
  _onReward = nullptr;
}

void TestAdScreen::Close() {
  if (_closed) return;
  // The flag stops a second close from reporting again. The callback is moved out before Destroy,
  // since OnDestroy clears the member, and runs last so that it finds the screen already closed.
  _closed = true;
  auto closed = std::move(_onClosed);
  _onClosed = nullptr;
  engine::Destroy(gameObject());
  if (closed) closed();
}

// Returns the outer canvas object, not the strip, so switching it off or destroying it takes the
// whole banner along.
engine::GameObject* TestBannerStrip::Create(AdPosition position, const AdSize& size) {
  auto* go = engine::GameObject::Create("TestBanner");
  engine::DontDestroyOnLoad(go);
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kBannerSortingOrder;
  // Scaled as the level's canvas is (its 1080x1920 layout fitted whole), so the strip is
  // the height the level's button row leaves for it on a wide window too, not close to
  // half of a 720-pixel-high one.
  canvas->expand = true;
  auto* strip = engine::GameObject::Create("Strip", go->transform());
  auto* rt = Rect(strip);
  // One value serves as anchor and pivot, 1 for the top and 0 for the bottom, so the strip grows
  // inward from its edge.
  float y = position == AdPosition::Top ? 1.0f : 0.0f;
  rt->anchorMin = {0.0f, y};
  rt->anchorMax = {1.0f, y};
  rt->pivot = {0.5f, y};
  // The size is in device points; the canvas is 1080 units wide, about three units a point.
  rt->sizeDelta = {0.0f, static_cast<float>(size.Height) * 3.0f};
  strip->AddComponent<engine::Image>()->color = {0.95f, 0.85f, 0.3f, 1.0f};
  AddText(strip, "Label", "Test Ad - Banner", {0.5f, 0.5f}, {900, 100}, 40)->color = {0, 0, 0, 1};
  return go;
}

}  // namespace sdk::ads

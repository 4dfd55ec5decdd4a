/*
 * Turns the ScrollRect on the same object into a paged view. Start hooks the buttons and the end
 * of a drag, lays the pages out and jumps to the starting one; from then on buttons and swipes end
 * in GoToScreen, which limits the page number, slides the content and tells listeners. At rest the
 * content's anchored x is minus _currentPage page widths.
 */
#include "platform/gui/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/scroll_rect.h"
#include "platform/gui/selectable.h"

namespace engine {

namespace {
std::vector<RectTransform*> Pages(RectTransform* content) {
  std::vector<RectTransform*> out;
  if (!content) return out;
  for (auto* child : content->transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf() || go->IsDestroyPending()) continue;
    auto* rt = go->GetComponent<RectTransform>();
    // LayoutPages writes to a RectTransform on each page, so a missing one is added here, even
    // when the pages are just being counted.
    if (!rt) rt = go->AddComponent<RectTransform>();
    out.push_back(rt);
  }
  return out;
}
}  // namespace

ScrollRect* ScrollSnap::scroll() const { return GetComponent<ScrollRect>(); }

int ScrollSnap::PageCount() const {
  ScrollRect* s = scroll();
  return s ? static_cast<int>(Pages(s->content.Get()).size()) : 0;
}

float ScrollSnap::PageWidth() const {
  ScrollRect* s = scroll();
  return s ? s->ViewportCanvasRect().width : 0.0f;
}

void ScrollSnap::Start() {
  if (auto* b = PrevButton.Get()) _prevListener = b->onClick.AddListener([this] { PreviousScreen(); });
  if (auto* b = NextButton.Get()) _nextListener = b->onClick.AddListener([this] { NextScreen(); });
  if (auto* s = scroll()) {
    s->horizontal = true;
    s->vertical = false;
    _dragListener = s->onEndDrag.AddListener([this] { Snap(); });
  }
  LayoutPages();
  // An empty view gives max(-1, 0) = 0, which keeps the clamp's bounds in order. The page is set
  // directly, so the starting page raises no event.
  _currentPage = std::clamp(StartingScreen, 0, std::max(PageCount() - 1, 0));
  MoveTo(_currentPage, false);
}

void ScrollSnap::OnDestroy() {
  if (auto* b = PrevButton.Get()) b->onClick.RemoveListener(_prevListener);
  if (auto* b = NextButton.Get()) b->onClick.RemoveListener(_nextListener);
  if (auto* s = scroll()) s->onEndDrag.RemoveListener(_dragListener);
}

void ScrollSnap::LayoutPages() {
  ScrollRect* s = scroll();
  if (!s || !s->content) return;
  RectTransform* content = s->content.Get();
  auto pages = Pages(content);
  float w = PageWidth();
  // Anchored to the left edge with pivot x 0, the content's anchored x is the plain offset that
  // MoveTo and Snap count in: 0 for the first page, -w for the second.
  content->anchorMin = {0, 0};
  content->anchorMax = {0, 1};
  content->pivot = {0, 0.5f};
  content->sizeDelta = {w * static_cast<float>(pages.size()), 0};
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->anchorMin = {0, 0};
    pages[i]->anchorMax = {0, 1};
    pages[i]->pivot = {0.5f, 0.5f};
    pages[i]->sizeDelta = {w, 0};
    pages[i]->anchoredPosition = {w * static_cast<float>(i) + w * 0.5f, 0};
  }
  _laidOut = true;
  content->anchoredPosition = {-w * static_cast<float>(_currentPage), 0};
}

void ScrollSnap::GoToScreen(int page) {
  int count = PageCount();
  if (count == 0) return;
  if (!_laidOut) LayoutPages();
  page = std::clamp(page, 0, count - 1);
  // Going to the current page still slides, which is how too short a swipe is undone, but raises
  // no event.
  bool changed = page != _currentPage;
  _currentPage = page;
  MoveTo(page, true);
  if (changed) OnSelectionPageChangedEvent.Invoke(page);
}

void ScrollSnap::MoveTo(int page, bool animate) {
  ScrollRect* s = scroll();
  if (!s || !s->content) return;
  RectTransform* content = s->content.Get();
  float target = -PageWidth() * static_cast<float>(page);
  // An earlier slide would go on writing the same position, so it is stopped first.
  Tweens::Kill(content);
  if (!animate || transitionDuration <= 0) {
    content->anchoredPosition.x = target;
    return;
  }
  // The content may go before the slide ends, so the closures hold a Ref and test it each time.
  Ref<RectTransform> ref(content);
  auto t = Tweens::To<float>([ref] { return ref ? ref->anchoredPosition.x : 0.0f; },
                             [ref](const float& x) { if (ref) ref->anchoredPosition.x = x; }, target, transitionDuration);
  t->SetUpdate(true).SetTarget(content);
}

void ScrollSnap::Snap() {
  ScrollRect* s = scroll();
  float w = PageWidth();
  if (!s || !s->content || w <= 0) return;
  float exact = -s->content->anchoredPosition.x / w;
  float moved = exact - static_cast<float>(_currentPage);
  int target = _currentPage;
  // With a fraction of 0.2 and page 0 current, a drag to 0.3 gives ceil(0.1) = 1 and one to 1.3
  // gives ceil(1.1) = 2, so a long swipe can turn several pages.
  if (moved > swipeFraction) target = static_cast<int>(std::ceil(exact - swipeFraction));
  else if (moved < -swipeFraction) target = static_cast<int>(std::floor(exact + swipeFraction));
  GoToScreen(target);
}

}  // namespace engine

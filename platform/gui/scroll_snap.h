// ScrollSnap: a paged scroll view. The active children of the scroll view's content are
// its pages, laid side by side one viewport wide; the view rests on one page at a time,
// moves by its previous and next buttons, GoToScreen or a swipe, and raises
// OnSelectionPageChangedEvent(page) whenever the current page changes.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/gui/unity_event.h"

namespace engine {

class Button;
class ScrollRect;

class ScrollSnap : public Behaviour {
 public:
  Ref<Button> PrevButton;
  Ref<Button> NextButton;
  int StartingScreen = 0;
  // Seconds the content takes to slide to a page (unscaled time); 0 jumps.
  float transitionDuration = 0.25f;
  // Part of a page a swipe must cover to turn it.
  float swipeFraction = 0.2f;
  UnityEvent<int> OnSelectionPageChangedEvent;

  void Start() override;
  void OnDestroy() override;

  int CurrentPage() const { return _currentPage; }
  int PageCount() const;
  void GoToScreen(int page);
  void NextScreen() { GoToScreen(_currentPage + 1); }
  void PreviousScreen() { GoToScreen(_currentPage - 1); }
  // Lays the pages out again (after pages were added or the screen changed).
  void LayoutPages();

 private:
  ScrollRect* scroll() const;
  float PageWidth() const;
  void MoveTo(int page, bool animate);
  void Snap();
  int _currentPage = 0;
  int _prevListener = -1, _nextListener = -1, _dragListener = -1;
  bool _laidOut = false;
};

}  // namespace engine

/*
 * Keeps the previous and next buttons in step with the page of the scroll view. Changes arrive
 * through the listener added in Start, while Start and ResetComponent also call OnPageChanged
 * directly, so the buttons do not depend on a change event being raised.
 */
#include "ui/popups/popup_hint.h"

#include "platform/gui/scroll_snap.h"
#include "platform/gui/selectable.h"

void PopupHint::Start() {
  PopupFullScreen::Start();
  if (!scrollSnap) return;
  engine::Ref<PopupHint> self(this);
  scrollSnap->OnSelectionPageChangedEvent.AddListener([self](int page) {
    if (self) self->OnPageChanged(page);
  });
  OnPageChanged(scrollSnap->CurrentPage());
}

void PopupHint::ResetComponent() {
  if (!scrollSnap) return;
  scrollSnap->GoToScreen(0);
  OnPageChanged(scrollSnap->CurrentPage());
}

void PopupHint::OnPageChanged(int page) {
  if (!scrollSnap) return;
  engine::Button* prev = scrollSnap->PrevButton.Get();
  engine::Button* next = scrollSnap->NextButton.Get();
  if (page == 0) {
    if (prev) prev->gameObject()->SetActive(false);
    if (next) next->gameObject()->SetActive(true);
    return;
  }
  if (prev) prev->gameObject()->SetActive(true);
  // Pages count from 0: with 4 pages, next shows on pages 1 and 2 and hides on page 3.
  if (next) next->gameObject()->SetActive(page != scrollSnap->PageCount() - 1);
}

// PopupHint: the "how to play" pages, a paged view with previous and next buttons. On the
// first page only next shows; on the others previous shows, and next hides on the last.
// Every opening starts again at the first page.
#pragma once

#include "ui/popups/popup_full_screen.h"

namespace engine {
class ScrollSnap;
}

class PopupHint : public PopupFullScreen {
 public:
  engine::ScrollSnap* scrollSnap = nullptr;

  void Start() override;
  void ResetComponent() override;
  // Shows and hides the previous and next buttons for the page.
  void OnPageChanged(int page);
};

/*
 * Paints the dots from one page number, which comes from the view's event or is read directly at
 * Start and OnEnable.
 */
#include "ui/widgets/page_dots.h"

#include "platform/gui/scroll_snap.h"

void PageDots::Start() {
  if (_listening || !view) return;
  _listening = true;
  engine::Ref<PageDots> self(this);
  view->OnSelectionPageChangedEvent.AddListener([self](int page) {
    if (self) self->Show(page);
  });
  Show(view->CurrentPage());
}

void PageDots::OnEnable() {
  if (view) Show(view->CurrentPage());
}

void PageDots::Show(int page) {
  _lit = page;
  for (size_t i = 0; i < dots.size(); ++i) {
    if (!dots[i]) continue;
    // A page outside the row matches no index, so every dot is dimmed.
    bool lit = static_cast<int>(i) == page;
    dots[i]->color = lit ? litColor : dimColor;
    dots[i]->transform()->SetLocalScale(glm::vec3(lit ? 1.25f : 1.0f));
  }
}

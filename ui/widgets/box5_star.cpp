/*
 * Turns a press on one star into a lit row and the count GetNumStar returns. StarRate only
 * switches its light, while Box5Star hands out ids and decides which stars are lit.
 */
#include "ui/widgets/box5_star.h"

#include <string>

#include "platform/engine/debug.h"

void StarRate::Awake() {
  _button = GetComponent<engine::Button>();
  auto children = transform()->children();
  if (!children.empty()) _starLight = children[0]->gameObject()->GetComponent<engine::Image>();
  SetDisable();
}

void StarRate::SetActive() {
  if (_starLight) _starLight->gameObject()->SetActive(true);
}

void StarRate::SetDisable() {
  if (_starLight) _starLight->gameObject()->SetActive(false);
}

bool StarRate::IsLit() const { return _starLight && _starLight->gameObject()->activeSelf(); }

void Box5Star::Start() {
  // Keeps a repeated Start from adding a second listener to each button.
  if (_bound) return;
  _bound = true;
  engine::Ref<Box5Star> self(this);
  for (size_t i = 0; i < ArrStar.size(); ++i) {
    StarRate* star = ArrStar[i];
    if (!star) continue;
    // An empty slot still uses up its number, so the stars around a gap in slot 2 get ids 1 and 3.
    star->StarID = static_cast<int>(i) + 1;
    int id = star->StarID;
    if (engine::Button* button = star->button())
      button->onClick.AddListener([self, id] {
        if (self) self->OnStarPressed(id);
      });
  }
}

void Box5Star::OnStarPressed(int starId) {
  engine::Debug::Log("Star Change: " + std::to_string(starId));
  for (size_t i = 0; i < ArrStar.size(); ++i) {
    if (!ArrStar[i]) continue;
    // Indexes start at 0 and ids at 1, so id 3 lights indexes 0, 1 and 2.
    if (static_cast<int>(i) < starId) ArrStar[i]->SetActive();
    else ArrStar[i]->SetDisable();
  }
  _numStarRate = starId;
}

void Box5Star::Reset() {
  for (StarRate* star : ArrStar)
    if (star) star->SetDisable();
  _numStarRate = 0;
}

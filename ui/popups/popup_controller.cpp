#include "ui/popups/popup_controller.h"

#include <algorithm>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_full_screen.h"

namespace {
// Where a transform sits below a root: the sibling places from the root down. Compared as
// texts, these give the order of a walk of the tree, each object before its children.
std::vector<int> PlaceUnder(const engine::Transform* t, const engine::Transform* root) {
  std::vector<int> place;
  for (; t && t != root; t = t->parent()) place.push_back(t->GetSiblingIndex());
  std::reverse(place.begin(), place.end());
  return place;
}

// The popups on the root's object and below it, as GetComponentsInChildren<PopupBase>(true)
// gives them, found through the popups' own list instead of walking every object below.
std::vector<PopupBase*> PopupsUnder(const engine::GameObject& root) {
  struct Found {
    PopupBase* popup;
    std::vector<int> place;
  };
  std::vector<Found> found;
  const engine::Transform* top = root.transform();
  for (PopupBase* p : engine::LiveList<PopupBase>::All())
    if (p->gameObject() && !p->destroyPending() && p->transform()->IsChildOf(top))
      found.push_back({p, PlaceUnder(p->transform(), top)});
  // Stable: the popups of one object stay in the order they were added.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.place < b.place; });
  std::vector<PopupBase*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.popup);
  return out;
}
}  // namespace

PopupController* PopupController::Current() {
  ::MainController* main = BaseController::MainController();
  return main ? main->Popup.Get() : nullptr;
}

void PopupController::Awake() {
  BaseController::Awake();
  if (::MainController* main = BaseController::MainController()) main->Popup = this;
}

void PopupController::Start() {
  BaseController::Start();
  // Below the main controller it already lives with it; on its own it is kept by itself.
  if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
}

std::vector<PopupBase*> PopupController::AllPopups() const {
  const uint64_t version = engine::Engine::TreeVersion();
  if (_popupsVersion != version) {
    _popups = PopupsUnder(*gameObject());
    _popupsVersion = version;
  }
  return _popups;
}

std::vector<std::string> PopupController::ActivePopupNames() const {
  std::vector<std::string> names;
  for (PopupBase* popup : AllPopups())
    if (popup->gameObject()->activeInHierarchy()) names.push_back(popup->gameObject()->name());
  return names;
}

void PopupController::HideAll() {
  for (PopupBase* popup : AllPopups())
    if (popup->gameObject()->activeSelf()) popup->gameObject()->SetActive(false);
}

void PopupController::HideAllExcept(const std::vector<PopupBase*>& excepts) {
  for (PopupBase* popup : AllPopups()) {
    bool excepted = std::find(excepts.begin(), excepts.end(), popup) != excepts.end();
    engine::Debug::Log("Popup: " + popup->gameObject()->name() + " - " + (excepted ? "True" : "False"));
    if (!excepted) popup->gameObject()->SetActive(false);
  }
}

void PopupController::ProcessNext() {
  if (!PopupQueue.empty()) {
    PopupFullScreen* next = PopupQueue.front();
    PopupQueue.pop_front();
    if (next) next->Show();
    return;
  }
  if (FinalAction) FinalAction();
}

#include "ui/popups/popup_controller.h"

#include <algorithm>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_full_screen.h"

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
    _popups = gameObject()->GetComponentsInChildren<PopupBase>(true);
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

// PopupBase: the base of every dialog of the game. A popup is shown by activating its
// object with a short punch of its visible panel (MainObj) and hidden by deactivating it;
// there is no stack. The optional close button requests an interstitial (when the game
// configuration and the popup allow it), runs CloseCallback, then hides the popup.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/unity_event.h"
#include "shell/base_controller.h"

namespace engine {
class Button;
}

class PopupBase : public BaseController {
 public:
  using LiveListOwner = PopupBase;  // found through _live, not by walking the objects
  // ---- set by the scene builder
  engine::Button* BtnClose = nullptr;
  engine::GameObject* MainObj = nullptr;
  bool showNativeAd = false;
  engine::UnityEvent<> CloseCallback;
  std::function<void()> HideCallback;  // run every time the popup hides
  bool showInterWhenClose = true;

  // The punch of Show: strength (0.1, 0.1, 1), 0.3 s, 5 oscillations, elasticity 1, out-bounce.
  static constexpr float kPunchDuration = 0.3f;
  static constexpr int kPunchVibrato = 5;

  virtual void Show();
  virtual void Hide();
  bool IsShowing() const;

  // The popup's class name ("PopupSetting"), as in the close button's ad position.
  std::string ClassName() const;
  // Position of the interstitial the close button requests: "Close" + ClassName().
  std::string ClosePosition() const { return "Close" + ClassName(); }

  void Awake() override;
  void Start() override;

 protected:
  // The close button's action: interstitial request, CloseCallback, Hide.
  virtual void OnCloseClicked();

 private:
  bool _closeWired = false;
  engine::LiveList<PopupBase> _live{this};
};

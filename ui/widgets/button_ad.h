// ButtonAd: a button that starts a rewarded video. While the video loads it is put into its
// loading state (not interactable, the animator's "Loading" flag on); the HUD ends that
// state when the request is over. Showing the button again always resets it.
#pragma once

#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/gui/selectable.h"

class ButtonAd : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;  // the button on the same object when unset
  bool isPingPong = false;             // the button pulses while idle

  void Awake() override;
  void OnEnable() override;

  void SetLoading();
  // Ends the loading state 0.25 s later; nothing while the button is hidden.
  void SetLoadDone();
  void LoadDone();
  bool IsLoading() const { return _isLoading; }

 private:
  engine::Coroutine DelayLoadDone();
  engine::Button* Btn();

  engine::Animator* _animator = nullptr;
  bool _isLoading = false;
  int _loadingId = 0;
  int _pingPongId = 0;
};

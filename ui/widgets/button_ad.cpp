/*
 * Moves a button between idle and loading. SetLoading locks it and raises the animator flag;
 * SetLoadDone waits and then lets LoadDone undo both.
 */
#include "ui/widgets/button_ad.h"

#include <string>

#include "platform/engine/debug.h"

namespace {
const char* TrueFalse(bool v) { return v ? "True" : "False"; }
}  // namespace

void ButtonAd::Awake() {
  _animator = GetComponent<engine::Animator>();
  _loadingId = engine::Animator::StringToHash("Loading");
  _pingPongId = engine::Animator::StringToHash("PingPong");
}

engine::Button* ButtonAd::Btn() {
  // Looked up on first use, so an assigned button takes precedence.
  if (!button) button = GetComponent<engine::Button>();
  return button.Get();
}

void ButtonAd::OnEnable() {
  if (engine::Button* b = Btn()) b->interactable = true;
  _isLoading = false;
  if (_animator) {
    _animator->SetBool(_loadingId, false);
    if (isPingPong) _animator->SetBool(_pingPongId, true);
  }
}

void ButtonAd::SetLoading() {
  engine::Button* b = Btn();
  bool interactable = b && b->interactable;
  // Logged before the change, so the line shows the state the call found.
  engine::Debug::Log(std::string("Set Loading: ") + TrueFalse(_isLoading) + " " + TrueFalse(interactable));
  if (_animator) _animator->SetBool(_loadingId, true);
  _isLoading = true;
  if (b) b->interactable = false;
}

void ButtonAd::SetLoadDone() {
  // A hidden button needs no delayed reset, since OnEnable clears the loading state when it
  // returns.
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(DelayLoadDone());
}

engine::Coroutine ButtonAd::DelayLoadDone() {
  co_await engine::WaitForSeconds(0.25f);
  LoadDone();
}

void ButtonAd::LoadDone() {
  engine::Button* b = Btn();
  bool interactable = b && b->interactable;
  engine::Debug::Log(std::string("Set Load Done: ") + TrueFalse(_isLoading) + " " + TrueFalse(interactable));
  // The state may already have been cleared during the wait, by OnEnable or an earlier call; then
  // there is nothing to undo.
  if (!_isLoading) return;
  if (_animator) _animator->SetBool(_loadingId, false);
  if (b) b->interactable = true;
  _isLoading = false;
}

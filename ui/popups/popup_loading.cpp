/*
 * Keeps one auto-hide timer: Show replaces it and Hide stops it, so an old timer cannot close a
 * later showing.
 */
#include "ui/popups/popup_loading.h"

void PopupLoading::Show(bool isLoadingAd) {
  if (IconAd) IconAd->SetActive(isLoadingAd);
  Show();
}

void PopupLoading::Show() {
  PopupBase::Show();
  if (_autoHide) StopCoroutine(_autoHide);
  _autoHide = StartCoroutine(AutoHide(kAutoHideSeconds));
}

void PopupLoading::Hide() {
  if (_autoHide) StopCoroutine(_autoHide);
  PopupBase::Hide();
}

engine::Coroutine PopupLoading::AutoHide(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // The handle is cleared first, so that Hide does not stop the very coroutine that is calling it.
  _autoHide = {};
  Hide();
}

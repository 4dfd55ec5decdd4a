/*
 * Gives popups their common show, hide and close behaviour. A close click may request an
 * interstitial, then runs CloseCallback and Hide; Hide called directly skips the first two.
 */
#include "ui/popups/popup_base.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "game/config/game_config.h"
#include "platform/engine/tween.h"
#include "platform/gui/selectable.h"
#include "services/ads/advertisements.h"
#include "services/ads/native_ad_panel.h"
#include "ui/popups/popup_controller.h"

namespace {

void SetNativeAdShown(bool shown) {
  PopupController* popups = PopupController::Current();
  if (popups && popups->NativeAdPanel) popups->NativeAdPanel->gameObject()->SetActive(shown);
}

}  // namespace

void PopupBase::Awake() { BaseController::Awake(); }

void PopupBase::Start() {
  BaseController::Start();
  // The flag keeps a repeated Start from adding a second listener, which would run the close
  // action twice per click.
  if (!BtnClose || _closeWired) return;
  _closeWired = true;
  engine::Ref<PopupBase> self(this);
  BtnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
}

void PopupBase::OnCloseClicked() {
  if (GameConfig::Instance().showInterWhenClickButton && showInterWhenClose)
    Advertisements::Instance()->ShowInterstitial(ClosePosition(), std::function<void()>([] {}));
  CloseCallback.Invoke();
  Hide();
}

void PopupBase::Show() {
  gameObject()->SetActive(true);
  if (MainObj) {
    engine::Transform* panel = MainObj->transform();
    // A punch cut short could leave the panel off its normal size, so the old tween is killed and
    // the scale reset before the new one starts.
    engine::Tweens::Kill(panel);
    panel->SetLocalScale(glm::vec3(1.0f));
    engine::Tweens::PunchScale(panel, {0.1f, 0.1f, 1.0f}, kPunchDuration, kPunchVibrato, 1.0f)
        ->SetEase(engine::Ease::OutBounce);
  }
  if (showNativeAd) SetNativeAdShown(true);
}

void PopupBase::Hide() {
  // Deactivated first, so HideCallback already sees IsShowing() as false.
  gameObject()->SetActive(false);
  if (HideCallback) HideCallback();
  if (showNativeAd) SetNativeAdShown(false);
}

bool PopupBase::IsShowing() const { return gameObject()->activeInHierarchy(); }

std::string PopupBase::ClassName() const {
  // typeid on a polymorphic object gives the derived type, mangled: "12PopupSetting" becomes
  // "PopupSetting". The demangled buffer is malloc'ed, hence std::free as the deleter.
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

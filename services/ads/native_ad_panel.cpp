/*
 * Lays out the manager's native-ad data in the panel's own views and registers those views through
 * the manager. HandleNativeAdLoaded fetches the data for AdsPosition and hands it to Init, which
 * shows the container, fills the views and then registers them. ReloadNativeAd only requests
 * another ad; the panel changes when HandleNativeAdLoaded or Init is called again.
 */
#include "services/ads/native_ad_panel.h"

#include "platform/engine/debug.h"
#include "platform/gui/graphic.h"
#include "services/ads/advertisements.h"

namespace KXMobileAds {

namespace {
constexpr float kReloadDelay = 0.5f;
constexpr const char* kInitError = "[Error] Init Native Ad Error!";

// The pointer handed on is the view's GameObject, not the component, and is null for a view that
// is not configured.
void* ViewOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }
}  // namespace

void NativeAdPanel::Awake() {
  initAds = false;
  Hide();
}

void NativeAdPanel::HandleNativeAdLoaded(const std::string&) {
  auto* manager = Advertisements::Existing();
  // Without a manager the data is null, which Init answers with a warning and no change to the
  // panel.
  Init(manager ? manager->GetNativeData(AdsPosition) : nullptr);
}

void NativeAdPanel::Init(std::shared_ptr<NativeAdData> data) {
  // Without data there is nothing to lay out; the panel stays as it was.
  if (!data) {
    engine::Debug::LogWarning(kInitError);
    return;
  }
  try {
    initAds = true;
    Show();
    auto* content = ContentImage.Get();
    auto* icon = IconLogoImage.Get();
    if (content && !data->ImageTextures.empty()) content->texture = data->ImageTextures.front();
    if (content) content->color = {1, 1, 1, 1};
    if (icon) {
      icon->color = {1, 1, 1, 1};
      icon->texture = data->IconTexture;
    }
    if (auto* adChoices = IconAdChoicesImage.Get()) {
      // The logo is hidden first because the panel is reused: an ad without one must not show the
      // logo of the ad before it.
      adChoices->gameObject()->SetActive(false);
      if (data->IconAdChoicesTexture) {
        adChoices->gameObject()->SetActive(true);
        adChoices->texture = data->IconAdChoicesTexture;
        adChoices->color = {1, 1, 1, 1};
      }
    }
    if (auto* headline = HeadLineText.Get()) headline->text = data->HeadlineText;
    if (auto* cta = CallToActionText.Get()) cta->text = data->CallToActionText.empty() ? "INSTALL" : data->CallToActionText;

    auto* manager = Advertisements::Existing();
    // The handler below turns this into the common warning. By this point the container is shown
    // and the views are filled, so only the registration is missed.
    if (!manager) throw std::runtime_error("no ad manager");
    manager->NativeAdRegisterSceneNode(NativeAdComponentType::Image, ViewOf(content));
    manager->NativeAdRegisterSceneNode(NativeAdComponentType::AdChoices, ViewOf(IconAdChoicesImage.Get()));
    manager->NativeAdRegisterSceneNode(NativeAdComponentType::HeadlineText, ViewOf(HeadLineText.Get()));
    manager->NativeAdRegisterSceneNode(NativeAdComponentType::CTA, ViewOf(CallToActionText.Get()));
    manager->NativeAdRegisterSceneNode(NativeAdComponentType::Icon, ViewOf(icon));
  } catch (const std::exception&) {
    engine::Debug::LogWarning(kInitError);
  }
}

void NativeAdPanel::Show() {
  if (auto* container = ContainerObj.Get()) container->SetActive(true);
  // Init also comes through here, so with this option set a newly loaded ad hides the banner too.
  if (hideBannerOnShow)
    if (auto* manager = Advertisements::Existing()) manager->HideBanner();
}

void NativeAdPanel::Hide() {
  if (auto* container = ContainerObj.Get()) container->SetActive(false);
}

void NativeAdPanel::ReloadNativeAd() { StartCoroutine(ReloadSequence()); }

engine::Coroutine NativeAdPanel::ReloadSequence() {
  co_await engine::WaitForSeconds(kReloadDelay);
  // The manager is looked up after the wait, since it may have gone during the delay.
  if (auto* manager = Advertisements::Existing()) manager->LoadNativeAd();
}

}  // namespace KXMobileAds

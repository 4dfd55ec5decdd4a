#include "services/common/kx_canvas.h"

#include "platform/engine/resources.h"

void KXPopupLoading::ShowLoading(bool isHasIconAd, float timeOut) {
  gameObject()->SetActive(true);
  if (IconAds) IconAds->SetActive(isHasIconAd);
  StartCoroutine(HideAfter(timeOut));
}

void KXPopupLoading::HideLoading() { gameObject()->SetActive(false); }

engine::Coroutine KXPopupLoading::HideAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  HideLoading();
}

void RegisterKXPluginCanvasPrefab() {
  if (engine::Resources::LoadPrefab("KXPluginCanvas")) return;
  engine::Resources::RegisterPrefab("KXPluginCanvas", [](engine::GameObject& root) {
    auto* canvas = root.AddComponent<KXCanvas>();
    auto* overlay = engine::GameObject::Create("PopupLoading", root.transform());
    auto* loading = overlay->AddComponent<KXPopupLoading>();
    auto* icon = engine::GameObject::Create("IconAds", overlay->transform());
    loading->IconAds = icon;
    canvas->PopupLoading = loading;
    overlay->SetActive(false);
  });
}

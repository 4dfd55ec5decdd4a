/*
 * Builds the overlay canvas prefab in code and drives its loading overlay. The registered builder
 * creates a canvas, a dimmed full-screen layer with KXPopupLoading, and a box holding a label and
 * an ad icon, then links canvas to overlay and overlay to icon. ShowLoading and HideLoading later
 * switch that layer's object on and off, with a coroutine as the time-out.
 */
#include "services/common/kx_canvas.h"

#include "platform/engine/resources.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"

void KXPopupLoading::ShowLoading(bool isHasIconAd, float timeOut) {
  // Activation comes before StartCoroutine, because the time-out runs only while the object is
  // active.
  gameObject()->SetActive(true);
  if (IconAds) IconAds->SetActive(isHasIconAd);
  StartCoroutine(HideAfter(timeOut));
}

void KXPopupLoading::HideLoading() { gameObject()->SetActive(false); }

engine::Coroutine KXPopupLoading::HideAfter(float seconds) {
  // Waits in real time, so the overlay still goes away when game time is slowed or paused.
  co_await engine::WaitForSecondsRealtime(seconds);
  HideLoading();
}

namespace {
engine::Text* AddLabel(engine::GameObject* parent, const char* name, const char* text, int size) {
  auto* go = engine::GameObject::Create(name, parent->transform());
  go->AddComponent<engine::RectTransform>()->Stretch();
  auto* label = go->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->fontStyle = engine::FontStyle::Bold;
  // The text takes no touches itself; the images behind it do.
  label->raycastTarget = false;
  return label;
}
}  // namespace

void RegisterKXPluginCanvasPrefab() {
  // A repeated call also stops here, since the first one's registration is found.
  if (engine::Resources::LoadPrefab("KXPluginCanvas")) return;
  engine::Resources::RegisterPrefab("KXPluginCanvas", [](engine::GameObject& root) {
    // Above every game canvas, so the overlay covers popups too.
    auto* screen = root.AddComponent<engine::Canvas>();
    screen->sortingOrder = 1000;
    root.AddComponent<engine::RectTransform>()->Stretch();
    auto* canvas = root.AddComponent<KXCanvas>();

    // The overlay dims the screen and swallows touches while a full-screen ad is on its way.
    auto* overlay = engine::GameObject::Create("PopupLoading", root.transform());
    overlay->AddComponent<engine::RectTransform>()->Stretch();
    auto* dim = overlay->AddComponent<engine::Image>();
    dim->color = {0.0f, 0.0f, 0.0f, 0.7f};
    auto* loading = overlay->AddComponent<KXPopupLoading>();

    auto* box = engine::GameObject::Create("Box", overlay->transform());
    auto* boxRect = box->AddComponent<engine::RectTransform>();
    boxRect->sizeDelta = {640.0f, 280.0f};
    box->AddComponent<engine::Image>()->color = {0.12f, 0.12f, 0.16f, 0.95f};
    AddLabel(box, "Label", "Loading...", 56)->color = {1.0f, 1.0f, 1.0f, 1.0f};

    auto* icon = engine::GameObject::Create("IconAds", box->transform());
    auto* iconRect = icon->AddComponent<engine::RectTransform>();
    // Anchors and pivot all sit at the top right corner, so the offset of -16, -16 keeps the icon
    // 16 units inside the box's top and right edges; at 96 wide it reaches 112 units in from the
    // right.
    iconRect->anchorMin = iconRect->anchorMax = {1.0f, 1.0f};
    iconRect->pivot = {1.0f, 1.0f};
    iconRect->sizeDelta = {96.0f, 56.0f};
    iconRect->anchoredPosition = {-16.0f, -16.0f};
    icon->AddComponent<engine::Image>()->color = {1.0f, 0.78f, 0.1f, 1.0f};
    AddLabel(icon, "Text", "AD", 36)->color = {0.1f, 0.1f, 0.1f, 1.0f};

    loading->IconAds = icon;
    canvas->PopupLoading = loading;
    // Only the overlay starts hidden. The canvas root stays active, so activating the overlay
    // alone is enough to show it.
    overlay->SetActive(false);
  });
}

#include "content/scenes/loading_scene.h"

#include "content/pieces/popup_piece.h"
#include "content/scenes/splash_backdrop.h"
#include "platform/engine/engine.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "shell/loading_controller.h"
#include "ui/popups/popup_gdpr.h"

namespace content {

namespace {
using engine::GameObject;

engine::RectTransform* Rect(GameObject* go, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                            glm::vec2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

engine::Image* Fill(GameObject* go, glm::vec4 color) {
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// The bar: a dark rounded-looking track with a light rim, a golden fill, the text below.
engine::Slider* BuildBar(GameObject* canvas, engine::Text*& text) {
  auto* bar = GameObject::Create("LoadingBar", canvas->transform());
  Rect(bar, {0.5f, 0.2f}, {0.5f, 0.2f}, {0.0f, 0.0f}, {840.0f, 64.0f});
  Fill(bar, {0.95f, 0.95f, 1.0f, 1.0f});
  auto* track = GameObject::Create("Track", bar->transform());
  Rect(track, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-12.0f, -12.0f});
  Fill(track, {0.12f, 0.14f, 0.26f, 1.0f});
  auto* fillArea = GameObject::Create("Fill Area", track->transform());
  Rect(fillArea, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* fill = GameObject::Create("Fill", fillArea->transform());
  auto* fillRect = Rect(fill, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  Fill(fill, {1.0f, 0.78f, 0.22f, 1.0f});
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->fillRect = fillRect;
  slider->interactable = false;
  slider->SetValueWithoutNotify(0.0f);

  auto* label = GameObject::Create("LoadingText", bar->transform());
  Rect(label, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -70.0f}, {0.0f, 80.0f});
  text = label->AddComponent<engine::Text>();
  text->text = "Loading...";
  text->fontSize = 52;
  text->fontStyle = engine::FontStyle::Bold;
  text->raycastTarget = false;
  return slider;
}

PopupGDPR* BuildConsentPopup(GameObject* canvas) {
  PopupFrame frame = BuildPopupFrame(canvas->transform(), "PopupGDPR", "Your privacy",
                                     "We use your data to show ads\nand to improve the game.\nTap Accept to continue.",
                                     {900.0f, 760.0f});
  auto* popup = frame.root->AddComponent<PopupGDPR>();
  popup->MainObj = frame.panel;
  popup->BtnAccpet = AddPopupButton(frame, "BtnAccpet", "ACCEPT", {200.0f, 0.0f}, PopupButtonStyle::Primary);
  popup->BtnPrivacyPolicy =
      AddPopupButton(frame, "BtnPrivacyPolicy", "PRIVACY", {-200.0f, 0.0f}, PopupButtonStyle::Secondary);
  return popup;
}

}  // namespace

void RegisterLoadingScene() {
  engine::SceneManager::RegisterScene("Loading", [](engine::Scene&) {
    engine::Engine::ConstructionScope scope;
    GameObject* canvas = BuildSplashBackdrop(LoadingNames::Canvas);
    auto* controller = GameObject::Create("LoadingController")->AddComponent<LoadingController>();
    controller->sliderBar = BuildBar(canvas, controller->loadingText);
    controller->PopupGDPR = BuildConsentPopup(canvas);
  });
}

}  // namespace content

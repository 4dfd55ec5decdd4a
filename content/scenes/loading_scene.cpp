/*
 * Registers the "Loading" scene: a splash backdrop with a progress bar, a text and a privacy
 * popup, all handed to a LoadingController. The builders create the widgets and return them, and
 * the controller's fields are the only link between them. No progress is advanced and no button is
 * handled here.
 */
#include "content/scenes/loading_scene.h"

#include "content/pieces/popup_piece.h"
#include "content/scenes/splash_backdrop.h"
#include "platform/engine/engine.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/gui/ui_skin.h"
#include "shell/loading_controller.h"
#include "ui/popups/popup_gdpr.h"

namespace content {

namespace {
using engine::GameObject;

// The size is added to the span between the anchors. Equal anchors make it the plain size; anchors
// 0 to 1 make it a margin, so -16 in a parent 860 wide gives 844.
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

// The bar: the skin's sunken well with a golden fill, the text below.
engine::Slider* BuildBar(GameObject* canvas, engine::Text*& text) {
  auto* bar = GameObject::Create("LoadingBar", canvas->transform());
  Rect(bar, {0.5f, 0.2f}, {0.5f, 0.2f}, {0.0f, 0.0f}, {860.0f, 84.0f});
  engine::UiSkin::AddPanel(bar, engine::PanelStyle::BarBack)->raycastTarget = false;
  auto* fillArea = GameObject::Create("Fill Area", bar->transform());
  // The fill area is 16 units smaller than the bar each way, 844 by 68, so the golden fill stays
  // inside the well's rim.
  Rect(fillArea, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-16.0f, -16.0f});
  auto* fill = GameObject::Create("Fill", fillArea->transform());
  // Both x anchors are 0, so the fill starts with no width, which matches the slider's starting
  // value of 0.
  auto* fillRect = Rect(fill, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* fillImage = engine::UiSkin::AddPanel(fill, engine::PanelStyle::BarFill);
  fillImage->color = {1.0f, 0.80f, 0.20f, 1.0f};
  fillImage->raycastTarget = false;
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->fillRect = fillRect;
  // The bar only shows progress; the player must not be able to drag it.
  slider->interactable = false;
  // Sets the starting value without raising the slider's change event.
  slider->SetValueWithoutNotify(0.0f);

  auto* label = GameObject::Create("LoadingText", bar->transform());
  // Anchored to the bar's bottom edge and moved down 80 units, so the text follows the bar
  // wherever it is placed.
  Rect(label, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -80.0f}, {0.0f, 90.0f});
  text = label->AddComponent<engine::Text>();
  text->text = "Loading...";
  text->fontSize = 56;
  engine::UiSkin::StyleText(text, engine::TextStyle::Title);
  text->raycastTarget = false;
  return slider;
}

// The popup takes its frame from BuildPopupFrame and only adds two buttons, 200 units either side
// of the centre. What a press does is left to PopupGDPR, which receives both.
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
    // loadingText is passed by reference and BuildBar writes the new label into it, so the
    // controller has to exist before the bar is built.
    controller->sliderBar = BuildBar(canvas, controller->loadingText);
    // Built after the bar on the same canvas, so the popup is drawn on top of it.
    controller->PopupGDPR = BuildConsentPopup(canvas);
  });
}

}  // namespace content

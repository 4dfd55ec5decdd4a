/*
 * Assembles the shell scene: a main object with its controller and game shell, a popup canvas
 * under it, and then the HUD, the level scene manager and the audio. Most popups are built in
 * groups, each given the canvas transform as parent and the one PopupController to register with,
 * so that controller has to exist before the first group. The code here creates objects and wires
 * their fields; what they do afterwards is up to their components.
 */
#include "content/scenes/game_scene.h"

#include "content/pieces/audio_piece.h"
#include "content/pieces/float_gem_piece.h"
#include "content/pieces/lucky_flyer_piece.h"
#include "content/pieces/popup_piece.h"
#include "content/pieces/system_popups_piece.h"
#include "content/scenes/hud_ui.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/result_popups_ui.h"
#include "content/scenes/reward_popups_ui.h"
#include "content/scenes/offers_ui.h"
#include "platform/engine/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "shell/game_shell.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_alert.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_no_internet.h"
#include "ui/popups/popup_quit.h"
#include "ui/rewards/offline_progress.h"

namespace content {

namespace {
using engine::GameObject;

// The popups draw above every level canvas, below the service layer's overlay.
constexpr int kPopupSortingOrder = 100;

// T needs a MainObj field: the component goes on the frame's root, and MainObj points to the panel
// of that frame.
template <class T>
T* MakePopup(const PopupFrame& frame) {
  auto* popup = frame.root->AddComponent<T>();
  popup->MainObj = frame.panel;
  return popup;
}

}  // namespace

// Each block follows one pattern: build a frame, attach the popup to it, fill in its widget fields
// and store it in the controller's matching field. The frame and button names make up the paths in
// GameNames, so the two must change together.
void BuildShellPopups(engine::Transform* parent, PopupController& popups) {
  {
    PopupFrame frame = BuildPopupFrame(parent, "PopupAlert", "Notice", "", {860.0f, 560.0f});
    auto* alert = MakePopup<PopupAlert>(frame);
    // The frame's body starts empty; this pointer lets the popup's text be set later.
    alert->DescText = frame.body;
    alert->BtnOk = AddPopupButton(frame, "BtnOk", "OK", {0.0f, 0.0f});
    popups.PopupAlert = alert;
  }
  {
    PopupFrame frame = BuildPopupFrame(parent, "PopupLoading", "Please wait", "Loading...", {760.0f, 460.0f});
    auto* loading = MakePopup<PopupLoading>(frame);
    auto* icon = GameObject::Create("IconAd", frame.panel->transform());
    auto* rect = icon->AddComponent<engine::RectTransform>();
    // Pinned to the panel's top right corner, so the negative offsets below run left and down from
    // it.
    rect->anchorMin = rect->anchorMax = {1.0f, 1.0f};
    rect->anchoredPosition = {-70.0f, -200.0f};
    rect->sizeDelta = {100.0f, 70.0f};
    auto* badge = icon->AddComponent<engine::Image>();
    badge->color = {0.98f, 0.80f, 0.18f, 1.0f};
    badge->raycastTarget = false;
    AddLabel(icon, "Text", "AD", 40, {0.15f, 0.12f, 0.05f, 1.0f});
    // The badge starts hidden, and the popup reaches it through IconAd.
    icon->SetActive(false);
    loading->IconAd = icon;
    popups.PopupLoading = loading;
  }
  {
    PopupFrame frame = BuildPopupFrame(parent, "PopupNoInternet", "No Internet",
                                       "Please check your connection\nand try again.");
    auto* noInternet = MakePopup<PopupNoInternet>(frame);
    noInternet->showInterWhenClose = false;
    noInternet->BtnOk = AddPopupButton(frame, "BtnOk", "OK", {0.0f, 0.0f});
    popups.PopupNoInternet = noInternet;
  }
  {
    PopupFrame frame = BuildPopupFrame(parent, "PopupQuit", "Quit", "Do you want to leave the game?");
    auto* quit = MakePopup<PopupQuit>(frame);
    quit->showInterWhenClose = false;
    // Offsets of -200 and 200 put the buttons on either side of the middle, their centres 400
    // apart.
    quit->BtnYes = AddPopupButton(frame, "BtnYes", "YES", {-200.0f, 0.0f}, PopupButtonStyle::Danger);
    quit->BtnNo = AddPopupButton(frame, "BtnNo", "NO", {200.0f, 0.0f}, PopupButtonStyle::Primary);
    popups.PopupQuit = quit;
  }
}

void RegisterGameScene() {
  engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {
    // Called before the construction scope opens, so its work is not covered by that scope.
    EnsureLevelServices();
    engine::Engine::ConstructionScope scope;
    auto* mainObject = GameObject::Create(GameNames::Main);
    mainObject->AddComponent<MainController>();
    mainObject->AddComponent<GameShell>();

    auto* popupObject = GameObject::Create("PopupController", mainObject->transform());
    auto* canvas = popupObject->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kPopupSortingOrder;
    canvas->expand = true;  // a popup's card fits a wide window whole, at the HUD's scale
    popupObject->AddComponent<engine::RectTransform>()->Stretch();
    auto* popups = popupObject->AddComponent<PopupController>();
    BuildShellPopups(popupObject->transform(), *popups);
    BuildSystemPopups(popupObject->transform(), *popups);
    // The meter hangs under the popup canvas, so it shares that canvas's sorting order of 100 and
    // is drawn above the level canvases too.
    BuildFpsMeter(popupObject->transform());
    BuildResultPopups(popupObject->transform(), *popups);
    BuildRewardPopups(popupObject->transform(), *popups);
    BuildOffers(mainObject, popupObject->transform(), *popups);
    GameObject::Create("OfflineProgress", mainObject->transform())->AddComponent<OfflineProgress>();
    BuildLuckyFlyer(mainObject->transform());
    RegisterFloatGem();

    BuildHud();

    // Created without a parent, so it is an object of its own and not part of the MainController
    // tree.
    GameObject::Create("LevelSceneManager")->AddComponent<LevelSceneManager>();
    BuildAudioController();
  });
}

}  // namespace content

// The shell scene "Game": the main controller (with the game shell the levels talk to),
// the popup controller on its own canvas with the shell's popups, the level scene manager
// and the unit catalog and scenery the levels share. Everything here is kept across the
// level loads the level scene manager starts.
#pragma once

namespace engine {
class Transform;
}
class PopupController;

namespace content {

// Object names of the shell scene, for scripts and tests.
struct GameNames {
  static constexpr const char* Main = "MainController";
  static constexpr const char* Popups = "MainController/PopupController";
  static constexpr const char* PopupAlertOk = "MainController/PopupController/PopupAlert/Panel/BtnOk";
  static constexpr const char* PopupNoInternetOk = "MainController/PopupController/PopupNoInternet/Panel/BtnOk";
  static constexpr const char* PopupQuitYes = "MainController/PopupController/PopupQuit/Panel/BtnYes";
  static constexpr const char* PopupQuitNo = "MainController/PopupController/PopupQuit/Panel/BtnNo";
};

// The shell's own popups under parent, registered with the controller.
void BuildShellPopups(engine::Transform* parent, PopupController& popups);

void RegisterGameScene();

}  // namespace content

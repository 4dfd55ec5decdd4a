#include "shell/main_controller.h"

MainController* MainController::Instance = nullptr;

void MainController::Awake() {
  BaseController::Awake();
  Instance = this;
}

void MainController::OnDestroy() {
  BaseController::OnDestroy();
  if (Instance == this) Instance = nullptr;
}

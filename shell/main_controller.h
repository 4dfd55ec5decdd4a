// MainController: the persistent hub of the game scene through which the other
// controllers reach each other (the gem wallet, the level scene manager, the popups).
// Controllers find it through BaseController::MainController().
#pragma once

#include "shell/base_controller.h"

class MainController : public BaseController {
 public:
  static MainController* Instance;

  void Awake() override;
  void OnDestroy() override;
};

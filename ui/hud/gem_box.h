// GemBox: the HUD's gem counter. It shows the balance in the one money format and, when
// the wallet changes, counts the label from the value on screen to the new balance.
#pragma once

#include <cstdint>

#include "platform/engine/tween.h"
#include "shell/base_controller.h"

namespace engine {
class Text;
}

class GemBox : public BaseController {
 public:
  engine::Text* gemValue = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // The label shows FormatMoney(val) at once (a running count is stopped).
  void UpdateGemImmediately(int64_t val);
  // Counts the label to the current UserData.Gem over `duration` seconds (the argument
  // is not used: the balance is what is shown). A count still running is stopped and the
  // new one starts from the value it had reached, so the label never jumps.
  void UpdateGem(int64_t val, float duration);

  // The balance the counter is heading for (taken at the last update).
  int64_t currentGem() const { return _currentGem; }
  // The value on screen now (the running count, else the last value set).
  int64_t displayedGem() const { return _displayed; }
  bool IsCounting() const { return _sq && _sq->IsActive(); }

 private:
  void Show(int64_t value);

  engine::TweenPtr _sq;
  int64_t _currentGem = 0;
  int64_t _displayed = 0;
};

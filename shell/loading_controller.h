// LoadingController: the loading scene. It loads the shell scene "Game" in the background
// and lets it replace the loading scene only when the scene data is in, the remote
// configuration has been fetched and the app-open advertisement of the loading phase is
// over. Meanwhile a bar climbs to full ("{0:n0}%" of 99, never 100) and, a second after
// it is full, the text says "Waiting Data...". The consent popup stops game time, and
// with it the loading, until the player accepts.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/coroutine.h"
#include "platform/engine/scene.h"
#include "shell/base_controller.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class PopupGDPR;

class LoadingController : public BaseController {
 public:
  static constexpr const char* kGameScene = "Game";
  static constexpr float kPollSeconds = 0.1f;

  engine::Text* loadingText = nullptr;
  engine::Slider* sliderBar = nullptr;
  ::PopupGDPR* PopupGDPR = nullptr;

  // The bar's target and the text, for automation.
  float BarTarget() const { return _barTarget; }
  std::string Text() const;
  bool AllTaskLoadDone() const { return _allTaskLoadDone; }
  // The text of a bar target: "{0:n0}%" of target x 99, or "Waiting Data..." once the bar
  // has been full for more than ten polls.
  static std::string ProgressText(float barTarget, float tickWaitData);

  void Start() override;

  // The loading scene on screen, or nullptr.
  static LoadingController* Current();

 private:
  engine::Coroutine LoadSequence();
  void SetText(const std::string& text);
  // Shows the consent popup when consent is asked for and not given; true while it is due.
  bool ShowConsentIfAsked();

  bool _allTaskLoadDone = false;
  bool _callLoadNextScene = false;
  float _tickWaitData = 0.0f;
  float _barTarget = 0.0f;
  std::shared_ptr<engine::AsyncOperation> _load;
};

/*
 * Flies a prize carrier along a straight line with one endless tween sequence and passes its prize
 * to a popup on touch. Show, Pause, Resume and RestartAndStop all steer that one sequence, which
 * BuildFlight creates on first need and OnDestroy kills. The tween reports a progress of 0 to 1
 * that Place turns into a position, so methods that need the flyer back at the start call Place(0)
 * themselves.
 */
#include "ui/rewards/lucky_reward.h"

#include <algorithm>

#include <glm/common.hpp>

#include "game/config/const.h"
#include "game/config/game_config.h"
#include "game/data/gem_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/gui/graphic.h"
#include "shell/main_controller.h"
#include "shell/my_func.h"
#include "ui/game_sounds.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/popup_lucky_reward.h"

void LuckyReward::Awake() {
  BaseController::Awake();
  // The flag keeps what was found at this moment, while Touch tests the reference again on each
  // press.
  _mainController = engine::Ref<::MainController>(BaseController::MainController());
  _isHasMainController = _mainController.Get() != nullptr;
}

void LuckyReward::Start() {
  BaseController::Start();
  BuildFlight();
}

void LuckyReward::OnDestroy() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  BaseController::OnDestroy();
}

void LuckyReward::Place(float progress) {
  _progress = progress;
  transform()->SetLocalPosition(glm::mix(from, to, progress));
}

void LuckyReward::BuildFlight() {
  // One sequence serves until OnDestroy, so Start and Show may come in either order. The duration
  // and the delay are fixed once it is built, but Place reads from and to at each step.
  if (_sequence) return;
  engine::Ref<LuckyReward> self(this);
  // A duration of zero or less falls back to kDefaultFlightDuration.
  auto flight = engine::Tweens::Float(0.0f, 1.0f, flightDuration > 0.0f ? flightDuration : kDefaultFlightDuration,
                                      [self](float p) {
                                        if (LuckyReward* r = self.Get()) r->Place(p);
                                      });
  flight->SetEase(engine::Ease::Linear);
  _sequence = engine::Tweens::CreateSequence();
  _sequence->Append(flight);
  // A negative delay counts as 0. With a 10 s flight and a delay of 5, a cycle lasts 15 s and the
  // progress stays at 1 for the last 5.
  _sequence->AppendInterval(static_cast<float>(std::max(0, GameConfig::Instance().delayBetweenRewardWave)));
  _sequence->SetLoops(-1, engine::LoopType::Restart).SetAutoKill(false).SetTarget(this);
  _sequence->Pause();
  Place(0.0f);
}

bool LuckyReward::IsFlying() const { return _sequence && _sequence->IsPlaying(); }
bool LuckyReward::IsPaused() const { return !IsFlying(); }

void LuckyReward::Show() {
  gameObject()->SetActive(true);
  BuildFlight();
  // Drawn once per showing and kept, so the text on the flyer and the popup opened by Touch carry
  // the same amount.
  _gemReceive = GemManager::Instance().GetLuckyRewardGem();
  if (reward) reward->text = "+" + MyFunc::FormatMoney(_gemReceive);
  Place(0.0f);
  _sequence->Restart();
}

void LuckyReward::Pause() {
  if (_sequence) _sequence->Pause();
}

void LuckyReward::Resume() {
  if (_sequence) _sequence->Play();
}

void LuckyReward::RestartAndStop() {
  BuildFlight();
  _sequence->Restart();
  _sequence->Pause();
  Place(0.0f);
}

void LuckyReward::Stop() {
  Pause();
  gameObject()->SetActive(false);
}

void LuckyReward::OnPointerDown(const engine::PointerEventData&) { Touch(); }

void LuckyReward::Touch() {
  if (!_isHasMainController || !_mainController) return;
  PopupController* popups = PopupController::Current();
  if (!popups || !popups->PopupLuckyReward) {
    engine::Debug::LogWarning("LuckyReward: no lucky popup in this build");
    return;
  }
  Pause();
  GameSounds::PlayOneShot(DATA_RESOURCES::AUDIO::LUCKY_REWARD);
  engine::Ref<LuckyReward> self(this);
  // Set before the popup opens, so that closing it finds the callback that resumes this flight.
  popups->PopupLuckyReward->HideCallback = [self] {
    if (LuckyReward* r = self.Get()) r->Resume();
  };
  popups->PopupLuckyReward->Show(_gemReceive);
}

#include "shell/loading_controller.h"

#include <algorithm>
#include <cmath>

#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/tween.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "services/ads/advertisements.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "services/remote_config/kx_remote_config.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_gdpr.h"

namespace {
engine::Ref<LoadingController> g_current;
}

LoadingController* LoadingController::Current() { return g_current.Get(); }

std::string LoadingController::ProgressText(float barTarget, float tickWaitData) {
  if (tickWaitData > 1.0f) return "Waiting Data...";
  // "{0:n0}": a whole number, halves away from zero.
  auto percent = static_cast<long>(std::lround(std::clamp(barTarget, 0.0f, 1.0f) * 99.0f));
  return std::to_string(percent) + "%";
}

std::string LoadingController::Text() const { return loadingText ? loadingText->text : ""; }

void LoadingController::SetText(const std::string& text) {
  if (loadingText) loadingText->text = text;
}

void LoadingController::Start() {
  BaseController::Start();
  g_current = this;
  // The shell scene waits for the remote fetch and the ad manager's app-open phase, which
  // only a running service layer brings about: start it now (the main controller's own
  // start later finds it running).
  MainController::StartServiceLayer();

  _tickWaitData = 0;
  if (sliderBar) {
    sliderBar->gameObject()->SetActive(true);
    sliderBar->SetValueWithoutNotify(0.0f);
  }
  SetText("Loading...");
  ShowConsentIfAsked();
  StartCoroutine(LoadSequence());
  GameInfo::TimeLoadingStart = DateTime::Now();
}

bool LoadingController::ShowConsentIfAsked() {
  KXRemoteConfig* remote = KXMOD::RemoteConfig();
  if (!remote || !remote->EnableGDPR || DataManager::Instance().UserData.IsAcceptGDPR() || !PopupGDPR) return false;
  if (!PopupGDPR->IsShowing()) PopupGDPR->Show();
  return true;
}

engine::Coroutine LoadingController::LoadSequence() {
  _load = engine::SceneManager::LoadSceneAsync(kGameScene);
  if (!_load) {
    engine::Debug::LogError("Loading: cannot load the scene \"Game\"");
    co_return;
  }
  _load->allowSceneActivation = false;
  while (!_load->isDone()) {
    _barTarget = std::clamp(_load->progress() / 0.9f, 0.0f, 1.0f);
    if (sliderBar) {
      engine::Ref<engine::Slider> bar(sliderBar);
      engine::Tweens::Kill(sliderBar);
      engine::Tweens::Float(sliderBar->value(), _barTarget, kPollSeconds, [bar](float v) {
        if (bar) bar->SetValueWithoutNotify(v);
      })->SetTarget(sliderBar).SetUpdate(true);  // the bar reaches what was polled, even while paused
    }
    if (_barTarget >= 1.0f) _tickWaitData += 0.1f;
    SetText(ProgressText(_barTarget, _tickWaitData));
    co_await engine::WaitForSeconds(kPollSeconds);
    // A fetched "enable_gdpr" counts too: the shell scene never opens past a consent that
    // is asked for and not given.
    if (ShowConsentIfAsked()) {
      co_await engine::NextFrame();
      continue;
    }

    KXRemoteConfig* remote = KXMOD::RemoteConfig();
    if (!_allTaskLoadDone && _load->progress() >= 0.9f && remote && remote->IsFetchDone) {
      _allTaskLoadDone = true;
      _callLoadNextScene = true;
      if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->LoadingEnd();
    }
    if (_callLoadNextScene && Advertisements::Instance()->IsShowAppOpenWhenLoadingDone())
      _load->allowSceneActivation = true;
    co_await engine::NextFrame();
  }
}

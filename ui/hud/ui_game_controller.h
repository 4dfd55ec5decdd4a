// UIGameController: the in-game overlay that stays on screen across every level scene —
// the gem counter, the level title, the settings, collection, hint and debug buttons,
// the banner area, the level progress bar and the short win/lose caption. The level
// scene manager and the battle controller switch it between its layouts; it pays the
// first-start gem gift, starts the music and asks for the banner once per run.
#pragma once

#include <string>

#include "platform/engine/coroutine.h"
#include "shell/base_controller.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine
class GemBox;
class LevelProgress;

class UIGameController : public BaseController {
 public:
  static constexpr float kGemCountDuration = 0.5f;
  static constexpr float kResultFade = 1.0f;
  static constexpr float kEntryPause = 0.5f;
  static constexpr float kEntryPop = 0.3f;
  static constexpr float kEntryScale = 0.8f;
  // Canvas units added to the banner area's height over the banner's own.
  static constexpr float kBannerMargin = 10.0f;

  engine::Button* BtnSetting = nullptr;
  ::GemBox* GemBox = nullptr;
  engine::Button* BtnCollection = nullptr;
  engine::Button* BtnHint = nullptr;
  LevelProgress* levelProgress = nullptr;
  engine::Text* LevelTitle = nullptr;
  engine::GameObject* PanelBannerAd = nullptr;
  engine::CanvasGroup* resultGroup = nullptr;
  engine::GameObject* winText = nullptr;
  engine::GameObject* loseText = nullptr;
  engine::Button* BtnDebug = nullptr;
  // The ad button whose rewarded video is being asked for; set by whoever asks.
  engine::Ref<engine::GameObject> buttonAdsTrigger;

  void Awake() override;
  void Start() override;

  // ---- layouts
  void SetUIOnPlaying();
  void SetUIOnPlayingImmediately();
  void SetUIOnDelete();
  void SetUIOnFight();
  void SetUIComingSoon();
  void SetUIOnWin();
  void SetUIResult(bool isWin);
  void HideUIResult();
  void SetLevelTitle(int levelVal);
  void SetLevelBoss();

  // ---- other operations
  void UpdateGemBox();
  void ShowInterAds(const std::string& posName);
  void ShowInterAdnLoadNextLevel();
  void StartLoadingWatchRewardAd();
  void StopLoadingWatchRewardAd();
  void SetSizeBannerAd(float height, float width);

  // The button handlers.
  void OnClickSetting();
  void OnClickCollection();
  void OnClickHint();
  void OnClickDebug();

  // Whether the entry animation of SetUIOnPlaying is running.
  bool IsEntering() const { return _entering; }

 private:
  engine::Coroutine EntryAnimation();
  engine::Coroutine BannerAreaThenMusic();
  void ShowTopButtons(bool shown);
  static void SetShown(engine::Component* element, bool shown);

  bool _entering = false;
  engine::CoroutineHandle _entry;
};

/*
 * Drives the campaign: keeps the zero-based level index, saves it, and turns it into a scene to
 * load. A win, skip or jump first changes and stores the index, then goes through LoadNextLevel,
 * which picks the scene, updates the HUD and reports the start; a restart keeps the index. The
 * object outlives scene changes, and its scene listener clears the popups after each load. Rating
 * prompts and free units are decided from the same index, while Update watches the connection and
 * the back key.
 */
#include "shell/level_scene_manager.h"

#include "game/config/const.h"
#include "game/config/custom_analytic_event.h"
#include "game/config/game_config.h"
#include "game/config/game_info.h"
#include "game/data/level_manager.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/tween.h"
#include "platform/input/input.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "services/remote_config/kx_remote_config.h"
#include "shell/main_controller.h"
#include "shell/shell_links.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_no_internet.h"
#include "ui/popups/popup_quit.h"

using engine::Debug;

namespace {

// Without a remote configuration both rating numbers are 0.
int RateFirst() {
  KXRemoteConfig* remote = KXMOD::RemoteConfig();
  return remote ? remote->FirstLevelShowRate : 0;
}
int RateEvery() {
  KXRemoteConfig* remote = KXMOD::RemoteConfig();
  return remote ? remote->NumberLevelBetweenShowRate : 0;
}

// The parameters are copies, so the report describes the win even though WinLevel calls
// LoadNextLevel before the frame ends.
engine::Coroutine ReportWinAtEndOfFrame(int32_t currentLevel, int32_t completed) {
  co_await engine::EndOfFrame();
  KXAnalytics* analytics = KXMOD::Analytics();
  if (!analytics) co_return;
  // The index has already advanced: 2 means that the level at index 1 was just won.
  if (currentLevel == 2) analytics->TutorialComplete();
  // Reports at 5, 10 and so on up to 50 completed levels, with the count appended to the event
  // name.
  if (completed % 5 == 0 && completed <= 50)
    analytics->LogEvent(CUSTOM_ANALYTIC_EVENT::CAMPAIN_COMPLETE_LEVEL + std::to_string(completed));
}

PopupController* Popups() { return PopupController::Current(); }

}  // namespace

// ---- creation and start

void LevelSceneManager::Awake() {
  BaseController::Awake();
  // GameShell reaches the level manager through this field, so it is set in Awake, ahead of
  // Start's first load.
  if (::MainController* main = BaseController::MainController()) main->LevelSceneManager = this;
  _currentLevel = DataManager::Instance().UserData.CurrentLevel();
  // A negative saved index would pass the "below the level count" test in LoadNextLevel, so it is
  // raised to 0.
  if (_currentLevel < 0) _currentLevel = 0;
}

void LevelSceneManager::Start() {
  BaseController::Start();
  // LoadNextLevel replaces the scene, and this object has to survive that; the root is kept
  // because it carries the whole hierarchy.
  engine::DontDestroyOnLoad(transform()->root()->gameObject());
  // Registered before the first LoadNextLevel so that this load is covered too. The no-internet
  // popup is spared, since a new scene does not restore the connection.
  _sceneLoadedHandler = engine::SceneManager::AddSceneLoaded([](engine::Scene&, engine::LoadSceneMode) {
    PopupController* popups = Popups();
    if (!popups) return;
    std::vector<PopupBase*> excepts;
    if (popups->PopupNoInternet) excepts.push_back(popups->PopupNoInternet);
    popups->HideAllExcept(excepts);
  });
  _levelForRate = RateFirst();
  // A player already past the first prompt level gets the next one a full interval ahead: with
  // first 3, interval 5 and index 7 the target is 12, while at index 2 it stays 3.
  if (_levelForRate < _currentLevel) _levelForRate = _currentLevel + RateEvery();
  LoadNextLevel();
}

void LevelSceneManager::OnDestroy() {
  BaseController::OnDestroy();
  // The engine going down takes its listeners with it.
  if (_sceneLoadedHandler && engine::Engine::Exists()) engine::SceneManager::RemoveSceneLoaded(_sceneLoadedHandler);
  // Zero doubles as "no listener", which the test above relies on.
  _sceneLoadedHandler = 0;
}

// ---- the level table

int32_t LevelSceneManager::GetNumLevel() const { return LevelManager::Instance().NumberLevel(); }

// The index is ignored because every level plays in the same scene; the call also records that
// scene in GameInfo::CurrentLevelId.
std::string LevelSceneManager::GetLevelName(int32_t) const {
  if (GetNumLevel() <= 0) {
    Debug::LogError("LevelSceneManager: the level table cannot be read; showing the waiting scene");
    return kComingSoonScene;
  }
  GameInfo::CurrentLevelId = kLevelScene;
  return kLevelScene;
}

void LevelSceneManager::Load(const std::string& scene) {
  _loadedScene = scene;
  engine::SceneManager::LoadScene(scene);
}

// ---- loading levels

void LevelSceneManager::LoadNextLevel() {
  std::string scene;
  if (_currentLevel < GetNumLevel()) {
    // While isFinished is set, even an index inside the table leads to the waiting scene.
    scene = isFinished ? kComingSoonScene : GetLevelName(_currentLevel);
  } else {
    isFinished = true;
    scene = kComingSoonScene;
  }
  Load(scene);

  if (::MainController* main = BaseController::MainController()) ShellLinks::HudSetLevel(*main, isFinished, _currentLevel);

  if (KXAnalytics* analytics = KXMOD::Analytics()) {
    if (_currentLevel == 0) analytics->TutorialBegin();
    // Analytics counts levels from 1, the index from 0.
    analytics->LevelStart(_currentLevel + 1);
  }

  if (CheckFreeUnit()) return;
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  Debug::Log("Check Scene Manager: " + (active ? active->name() : std::string()) + " " +
             std::to_string(engine::SceneManager::sceneCount()));
}

LevelSceneManager::FreeUnit LevelSceneManager::FreeUnitDue() const {
  const auto& save = DataManager::Instance().SaveGameData;
  // Index 0 is excluded explicitly, because (0 + 1) % 5 is 1 and would otherwise count as due. The
  // saved level stops a second offer on the same level.
  if (isFinished || _currentLevel == 0 || save.lastFreeUnitLevel == _currentLevel) return FreeUnit::None;
  const GameConfig& config = GameConfig::Instance();
  // A period of 0 (or less) never fires.
  int byLevel = config.levelPassedForFreeUnit, byDefeats = config.defeatedTimesForFreeUnit;
  // With a period of 5 this holds at index 5 (6 % 5 is 1), then at 10 and 15, that is, after every
  // five levels passed.
  if (byLevel > 0 && (_currentLevel + 1) % byLevel == 1) return FreeUnit::ByLevel;
  // The same arithmetic on defeats: a period of 3 fires at 3 and 6 defeats, and the zero test
  // keeps a player without defeats out. The level rule wins when both hold.
  if (byDefeats > 0 && save.defeatTimes != 0 && (save.defeatTimes + 1) % byDefeats == 1) return FreeUnit::ByDefeats;
  return FreeUnit::None;
}

bool LevelSceneManager::CheckFreeUnit() {
  FreeUnit due = FreeUnitDue();
  if (due == FreeUnit::None) return false;
  // The popup controller is looked up when the delay ends, not now, as the scene may have changed
  // by then.
  engine::Tweens::DelayedCall(kFreeUnitDelay, [] {
    if (PopupController* popups = Popups()) ShellLinks::ShowFreeUnitPopup(*popups);
  }, true);
  // Both causes schedule the popup, but only the level-based one returns true.
  return due == FreeUnit::ByLevel;
}

// Leaves the level index and the save untouched, so the campaign resumes where it was.
void LevelSceneManager::LoadBossLevel() {
  if (_currentLevel >= GetNumLevel()) isFinished = true;
  Load(kBossScene);
  if (::MainController* main = BaseController::MainController()) ShellLinks::HudSetBoss(*main, isFinished);
}

// ---- progression

void LevelSceneManager::CalculateCurrentLevel() {
  // The index may equal the level count, which stands for "all levels done". With 30 levels, 29
  // goes to 30 and the next call wraps to 0.
  if (_currentLevel < GetNumLevel()) ++_currentLevel;
  else _currentLevel = 0;
  DataManager::Instance().UserData.SetCurrentLevel(_currentLevel);
}

void LevelSceneManager::WinLevel() {
  // Must come first: ShowRate and the win report both expect the advanced index.
  CalculateCurrentLevel();
  auto& save = DataManager::Instance().SaveGameData;
  ++save.NumLevelCompleted;
  ShowRate();
  StartCoroutine(ReportWinAtEndOfFrame(_currentLevel, save.NumLevelCompleted));
  LoadNextLevel();
}

void LevelSceneManager::RestartLevel() {
  CalculateReplay();
  LoadNextLevel();
}

void LevelSceneManager::CalculateReplay() { DataManager::Instance().UserData.SetCurrentLevel(_currentLevel); }

void LevelSceneManager::SkipLevel() {
  CalculateCurrentLevel();
  LoadNextLevel();
}

void LevelSceneManager::GotoLevel(int32_t level) {
  if (CalculateLevelCanGo(level)) LoadNextLevel();
}

bool LevelSceneManager::CalculateLevelCanGo(int32_t level) {
  // Takes the level number counted from 1: level 12 becomes index 11. Zero, negative or too large
  // numbers change and save nothing.
  if (level <= 0 || level > GetNumLevel()) return false;
  _currentLevel = level - 1;
  DataManager::Instance().UserData.SetCurrentLevel(_currentLevel);
  return true;
}

void LevelSceneManager::ShowRate() {
  if (DataManager::Instance().SettingData.HasRate()) return;
  // The prompt needs an exact match. With a target of 12 it shows at 12; at 13 the target has been
  // passed and moves on by one interval, to 17 for an interval of 5.
  if (_currentLevel == _levelForRate) {
    engine::Tweens::DelayedCall(kRateDelay, [] {
      if (PopupController* popups = Popups()) ShellLinks::ShowRatePopup(*popups);
    }, false);
  } else if (_levelForRate < _currentLevel) {
    _levelForRate += RateEvery();
  }
}

// ---- connectivity

void LevelSceneManager::Update() {
  // The threshold counts levels from 1: a value of 3 starts the checks at index 2.
  if (GameInfo::IsPopupNoInternetShow || _currentLevel + 1 < ConfigGame::LevelStartCheckInternet) return;
  ::MainController* main = BaseController::MainController();
  if (!main) return;
  main->CheckInternetReachable();
  if (!MainController::CheckOnlyReachability()) {
    // The connection check is spaced by _timeCheck, while the reachability check above runs on
    // each frame that gets this far.
    if (_tick >= _timeCheck) {
      main->CheckInternetConnect();
      _tick = 0;
    }
    _tick += engine::Time::deltaTime();
  }
  PopupController* popups = Popups();
  // The decision reads the last results kept in GameInfo, so a failure found on an earlier frame
  // still brings the popup up.
  if ((GameInfo::IsLastestCheckNetworkFail || GameInfo::IsLastestCheckInternetFail) && popups && popups->PopupNoInternet)
    popups->PopupNoInternet->Show();
  // The back key: Escape on the desktop, the system back button on a phone.
  if (engine::Input::GetKey(engine::KeyCode::Escape) && popups && popups->PopupQuit && !popups->PopupQuit->IsShowing())
    popups->PopupQuit->Show();
}

void LevelSceneManager::CheckInternet() {
  Debug::Log("==> Check Internet: " + std::to_string(_currentLevel) + " " +
             std::to_string(ConfigGame::LevelStartCheckInternet));
  if (_currentLevel + 1 < ConfigGame::LevelStartCheckInternet) return;
  ::MainController* main = BaseController::MainController();
  if (!main) return;
  PopupController* popups = Popups();
  // Cheapest answer first: an unreachable network shows the no-internet popup at once, and the
  // loading popup goes up only when a connection check follows.
  if (!main->CheckInternetReachable()) {
    if (popups && popups->PopupNoInternet) popups->PopupNoInternet->Show();
  } else if (!MainController::CheckOnlyReachability()) {
    if (popups && popups->PopupLoading) popups->PopupLoading->Show(false);
    main->CheckInternetConnect();
  }
}

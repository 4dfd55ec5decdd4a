/*
 * Runs the in-game overlay: Awake links it to the main controller and pays the first gift, then
 * Start wires the buttons, clears the popups and launches the music and banner coroutine. Layout
 * calls switch elements on and off; SetUIOnPlaying does it through a coroutine, with _entering and
 * _entry telling later layouts whether there is one to stop. Elements are checked for null before
 * use, so a HUD lacking some of them still works. Popups are reached through the main controller,
 * and gem amounts come from the saved user data.
 */
#include "ui/hud/ui_game_controller.h"

#include <fmt/format.h>

#include "game/config/const.h"
#include "game/config/custom_analytic_event.h"
#include "game/config/game_config.h"
#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/gui/ui_tweens.h"
#include "services/ads/advertisements.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "services/common/kx_const.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/game_sounds.h"
#include "ui/hud/gem_box.h"
#include "ui/hud/level_progress.h"
#include "ui/popups/popup_base.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/popup_collection.h"
#include "ui/popups/popup_debug.h"
#include "ui/popups/popup_hint.h"
#include "ui/popups/popup_no_internet.h"
#include "ui/popups/popup_setting.h"
#include "ui/popups/popup_update_new_version.h"
#include "ui/widgets/button_ad.h"

namespace {

// Null while there is no main controller, so callers must check the result.
PopupController* Popups() {
  ::MainController* main = BaseController::MainController();
  return main ? main->Popup.Get() : nullptr;
}

// The popup of that class among the registry's, or nullptr. The HUD's buttons open
// popups that other parts of the game provide; a game without one logs and goes on.
PopupBase* FindPopup(const std::string& className) {
  PopupController* popups = Popups();
  if (!popups) return nullptr;
  for (PopupBase* popup : popups->AllPopups())
    if (popup && popup->ClassName() == className) return popup;
  return nullptr;
}

void ShowPopup(PopupBase* popup, const std::string& className) {
  // The registry's own field comes first; the search by class name is the fallback when that field
  // is empty.
  if (!popup) popup = FindPopup(className);
  if (popup) {
    popup->Show();
    return;
  }
  engine::Debug::LogWarning("HUD: no " + className + " in this game; nothing to open");
}

void Listen(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.AddListener(std::move(action));
}

}  // namespace

void UIGameController::Awake() {
  BaseController::Awake();
  ::MainController* main = BaseController::MainController();
  if (!main) return;
  // The main controller gets its handle here, in Awake, before this object's Start. Without a main
  // controller the gift is not paid either.
  main->UIGame = engine::Ref<UIGameController>(this);
  ::UserData& user = DataManager::Instance().UserData;
  if (!user.ReceiveFirstOpenGem()) {
    const int64_t gift = GameConfig::Instance().gemGiftFirstOpen;
    // Sets the balance to the gift instead of adding to it. The flag saved below keeps later
    // starts from overwriting what the player has earned.
    user.SetGem(gift);
    engine::Debug::Log("Wallet: gift " + std::to_string(gift) + " " + std::to_string(user.Gem()));
    if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->EarnVirtualCurrency(gift, "Gem", "Init");
    user.SetReceiveFirstOpenGem(true);
  }
}

void UIGameController::Start() {
  BaseController::Start();
  // The root is kept, not just this object, so the whole tree the HUD hangs in survives scene
  // changes.
  engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
  ::UserData& user = DataManager::Instance().UserData;
  user.SetIsFirstTimePlaying(false);
  if (GemBox) GemBox->UpdateGemImmediately(user.Gem());

  Listen(BtnSetting, [this] { OnClickSetting(); });
  Listen(BtnCollection, [this] { OnClickCollection(); });
  Listen(BtnHint, [this] { OnClickHint(); });
  Listen(BtnDebug, [this] { OnClickDebug(); });

  if (levelProgress) levelProgress->Init();
  if (PopupController* popups = Popups()) {
    std::vector<PopupBase*> keep;
    if (popups->PopupNoInternet) keep.push_back(popups->PopupNoInternet);
    // Must come before the update popup is opened below, which would otherwise be hidden again at
    // once. The no-internet popup is left as it is.
    popups->HideAllExcept(keep);
  }
  if (ConfigGame::LastestVersionCode > 1)
    ShowPopup(Popups() ? Popups()->PopupUpdateNewVersion : nullptr, "PopupUpdateNewVersion");
  if (BtnDebug) BtnDebug->gameObject()->SetActive(KXCONST::ShowInGameDebug());
  StartCoroutine(BannerAreaThenMusic());
}

engine::Coroutine UIGameController::BannerAreaThenMusic() {
  if (PanelBannerAd) PanelBannerAd->SetActive(true);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (AudioController::Instance) GameSounds::PlayLoop(DATA_RESOURCES::AUDIO::MUSIC_BACKGROUND);
  // The flag lives in GameInfo, not in this object, so a HUD created later in the same run does
  // not ask again.
  if (!GameInfo::IsCalledShowBanner) {
    engine::Debug::Log("HUD: asking for the bottom banner (once a run)");
    if (::MainController* main = BaseController::MainController()) main->DelayShowBannerAds();
    GameInfo::IsCalledShowBanner = true;
  }
}

// ---- buttons

void UIGameController::OnClickSetting() {
  // The ad is requested with an empty callback, so opening the popup does not depend on the ad's
  // outcome.
  if (GameConfig::Instance().showInterWhenClickButton) ShowInterAds("ClickBtnSetting");
  ShowPopup(Popups() ? Popups()->PopupSetting : nullptr, "PopupSetting");
}

void UIGameController::OnClickCollection() {
  if (GameConfig::Instance().showInterWhenClickButton) ShowInterAds("ClickBtnCollection");
  ShowPopup(Popups() ? static_cast<PopupBase*>(Popups()->PopupCollection) : nullptr, "PopupCollection");
}

void UIGameController::OnClickHint() {
  if (GameConfig::Instance().showInterWhenClickButton) ShowInterAds("ClickBtnHint");
  if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->LogEvent(CUSTOM_ANALYTIC_EVENT::GAMEPLAY_TIP);
  ShowPopup(Popups() ? Popups()->PopupHint : nullptr, "PopupHint");
}

void UIGameController::OnClickDebug() { ShowPopup(Popups() ? Popups()->PopupDebug : nullptr, "PopupDebug"); }

// ---- layouts

void UIGameController::SetShown(engine::Component* element, bool shown) {
  if (element) element->gameObject()->SetActive(shown);
}

void UIGameController::ShowTopButtons(bool shown) {
  SetShown(BtnSetting, shown);
  SetShown(BtnHint, shown);
  SetShown(BtnCollection, shown);
}

void UIGameController::SetUIOnPlaying() {
  if (LevelTitle) {
    // Without a level scene manager the title falls back to level 0, shown as "Level 1".
    int level = 0;
    if (::MainController* main = BaseController::MainController())
      if (main->LevelSceneManager) level = main->LevelSceneManager->CurrentLevel();
    SetLevelTitle(level);
  }
  // A second call during the animation restarts it, so two entries never run side by side.
  if (_entering) StopCoroutine(_entry);
  _entry = StartCoroutine(EntryAnimation());
}

engine::Coroutine UIGameController::EntryAnimation() {
  _entering = true;
  co_await engine::EndOfFrame();
  ShowTopButtons(false);
  // The buttons stay hidden for this half second, then pop in together.
  co_await engine::WaitForSeconds(kEntryPause);
  for (engine::Button* button : {BtnSetting, BtnHint, BtnCollection}) {
    if (!button) continue;
    engine::Transform* t = button->gameObject()->transform();
    // An earlier scale tween on the same button would fight the new one. Each button starts at 0.8
    // and bounces to full size in 0.3 s.
    engine::Tweens::Kill(t);
    button->gameObject()->SetActive(true);
    t->SetLocalScale(glm::vec3(kEntryScale));
    engine::Tweens::Scale(t, 1.0f, kEntryPop)->SetEase(engine::Ease::OutBounce);
  }
  if (levelProgress) {
    // The markers are refreshed although the bar is then hidden; the automation state reads them
    // either way.
    levelProgress->UpdateProgress();
    levelProgress->gameObject()->SetActive(false);
  }
  SetShown(GemBox, true);
  SetShown(LevelTitle, true);
  _entering = false;
}

void UIGameController::SetUIOnPlayingImmediately() {
  ShowTopButtons(true);
  SetShown(levelProgress, false);
  SetShown(GemBox, true);
  SetShown(LevelTitle, true);
}

void UIGameController::SetUIOnDelete() {
  // A layout set while the entry animation runs wins over it.
  if (_entering) StopCoroutine(_entry);
  // A stopped coroutine never reaches its own reset of this flag, so it is cleared here.
  _entering = false;
  ShowTopButtons(false);
  SetShown(levelProgress, false);
  SetShown(LevelTitle, false);
  SetShown(GemBox, false);
}

// Unlike SetUIOnDelete, this leaves the gem box and the level title as they were.
void UIGameController::SetUIOnFight() {
  if (_entering) StopCoroutine(_entry);
  _entering = false;
  ShowTopButtons(false);
  SetShown(levelProgress, false);
}

void UIGameController::SetUIComingSoon() { SetUIOnFight(); }

void UIGameController::SetUIOnWin() {
  if (KXAnalytics* analytics = KXMOD::Analytics())
    analytics->LogEvent(CUSTOM_ANALYTIC_EVENT::GAMEPLAY_NEXT, "level_name",
                        DataManager::Instance().UserData.CurrentLevel() + 1);
  // The event above reports the level counted from 1, matching the title.
  SetUIOnFight();
}

void UIGameController::SetUIResult(bool isWin) {
  if (!resultGroup) return;
  if (winText) winText->SetActive(isWin);
  if (loseText) loseText->SetActive(!isWin);
  resultGroup->gameObject()->SetActive(true);
  // A fade still running from an earlier result would overwrite the alpha reset below.
  engine::Tweens::Kill(resultGroup);
  resultGroup->alpha = 0.0f;
  engine::UiTweens::Fade(resultGroup, 1.0f, kResultFade);
}

void UIGameController::HideUIResult() {
  if (resultGroup) resultGroup->gameObject()->SetActive(false);
}

void UIGameController::SetLevelTitle(int levelVal) {
  // Levels are stored from 0 and shown from 1: levelVal 4 reads "Level 5".
  if (LevelTitle) LevelTitle->text = "Level " + std::to_string(levelVal + 1);
}

void UIGameController::SetLevelBoss() {
  if (LevelTitle) LevelTitle->text = "LEVEL BOSS";
}

// ---- other operations

void UIGameController::UpdateGemBox() {
  // GemBox reads the wallet itself and ignores the value passed, so the new balance must be stored
  // before this call.
  if (GemBox) GemBox->UpdateGem(DataManager::Instance().UserData.Gem(), kGemCountDuration);
}

void UIGameController::ShowInterAds(const std::string& posName) {
  Advertisements::Instance()->ShowInterstitial(posName, std::function<void()>());
}

void UIGameController::ShowInterAdnLoadNextLevel() {
  // The next level is loaded only from the ad's callback. The main controller is looked up at that
  // moment, so the callback holds no pointer to this HUD.
  Advertisements::Instance()->ShowInterstitial("WinLevel", std::function<void()>([] {
    if (::MainController* main = BaseController::MainController())
      if (main->LevelSceneManager) main->LevelSceneManager->LoadNextLevel();
  }));
}

void UIGameController::StartLoadingWatchRewardAd() {
  engine::Debug::Log("Start loadding watch reward ad");
  // The handle gives null once the button is destroyed, for example with its popup, and the call
  // then does nothing more than log.
  if (engine::GameObject* go = buttonAdsTrigger.Get())
    if (auto* ad = go->GetComponent<ButtonAd>()) ad->SetLoading();
}

void UIGameController::StopLoadingWatchRewardAd() {
  if (engine::GameObject* go = buttonAdsTrigger.Get())
    if (auto* ad = go->GetComponent<ButtonAd>()) ad->SetLoadDone();
}

void UIGameController::SetSizeBannerAd(float height, float width) {
  if (!PanelBannerAd) return;
  PanelBannerAd->SetActive(true);
  engine::Canvas* canvas = engine::Canvas::RootOf(PanelBannerAd);
  // Converts screen pixels to canvas units; a missing canvas or a zero factor counts as 1, which
  // avoids dividing by zero. At scale 3, a banner of 1080 by 150 gives an area of 360 by 60,
  // margin included, and a safe-area inset of 90 moves it 30 to the right.
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  const float safeLeft = engine::Screen::safeArea().x;
  if (auto* rect = PanelBannerAd->GetComponent<engine::RectTransform>()) {
    rect->sizeDelta = {width / scale, height / scale + kBannerMargin};
    rect->anchoredPosition = {safeLeft / scale, 0.0f};
  }
  engine::Debug::Log(fmt::format("Set Size Banner Ad: {} {} {} {}", height, width, scale, safeLeft));
}

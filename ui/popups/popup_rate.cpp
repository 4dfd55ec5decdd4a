/*
 * Takes the rating prompt from opening to answer. Each Show resets the stars and reports the
 * current level, and the player then leaves through Rate or through the close button. Reports are
 * skipped when there is no analytics object.
 */
#include "ui/popups/popup_rate.h"

#include <string>

#include "game/save/data_manager.h"
#include "platform/engine/application.h"
#include "platform/gui/selectable.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "shell/main_controller.h"
#include "ui/widgets/box5_star.h"

void PopupRate::Start() {
  PopupBase::Start();
  if (!BtnRate) return;
  engine::Ref<PopupRate> self(this);
  BtnRate->onClick.AddListener([self] {
    if (self) self->Rate();
  });
}

void PopupRate::Show() {
  PopupBase::Show();
  if (Box5Star) Box5Star->Reset();
  if (KXAnalytics* analytics = KXMOD::Analytics())
    analytics->RateShow("Level " + std::to_string(DataManager::Instance().UserData.CurrentLevel()));
}

void PopupRate::Rate() {
  // Marked before the store opens, so the mark is already set if the player does not come back.
  DataManager::Instance().SettingData.SetHasRate(true);
  // Inside this class the plain name MainController finds the accessor function, so the type needs
  // the leading ::.
  if (::MainController* main = MainController()) main->OpenAppInStore();
  else engine::Application::OpenURL(MainController::StoreLink());
  if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->RateSubmit(Box5Star ? Box5Star->GetNumStar() : 0);
  Hide();
}

void PopupRate::OnCloseClicked() {
  if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->RateNotNow();
  PopupBase::OnCloseClicked();
}

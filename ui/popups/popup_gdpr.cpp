/*
 * Holds game time at scale 0 until the player accepts, then stores the answer. The policy button
 * leaves both the popup and the stopped clock as they are.
 */
#include "ui/popups/popup_gdpr.h"

#include "game/config/custom_analytic_event.h"
#include "game/save/data_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/gui/selectable.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "services/common/kx_const.h"

void PopupGDPR::Show() {
  PopupBase::Show();
  engine::Time::SetTimeScale(0.0f);  // the loading waits in game time
}

void PopupGDPR::Start() {
  PopupBase::Start();
  // Set here as well as in Show, so that time also stands still when the popup starts active in
  // the scene without a Show call.
  engine::Time::SetTimeScale(0.0f);
  engine::Ref<PopupGDPR> self(this);
  if (BtnAccpet) BtnAccpet->onClick.AddListener([self] {
    if (self) self->OnAccept();
  });
  if (BtnPrivacyPolicy) BtnPrivacyPolicy->onClick.AddListener([self] {
    if (self) self->OnPrivacyPolicy();
  });
}

void PopupGDPR::OnAccept() {
  // The scale becomes exactly 1; whatever value it had before the popup opened is not restored.
  engine::Time::SetTimeScale(1.0f);
  DataManager::Instance().UserData.SetIsAcceptGDPR(true);
  if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->LogEvent(CUSTOM_ANALYTIC_EVENT::GENERAL_ACCEPT_GDPR);
  Hide();
}

void PopupGDPR::OnPrivacyPolicy() {
  if (KXCONST::PolicyLink.empty()) {
    engine::Debug::LogWarning("PopupGDPR: no privacy-policy address in the common settings");
    return;
  }
  engine::Application::OpenURL(KXCONST::PolicyLink);
}

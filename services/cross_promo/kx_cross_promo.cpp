/*
 * Keeps the promotion callbacks, the open-package flag and the list of raised callbacks in one
 * State held by the running engine, not in globals. The accessors return references into that
 * State, so a caller sets a callback by assigning through them. The four Raise* methods share one
 * helper, which records the call and then runs the callback.
 */
#include "services/cross_promo/kx_cross_promo.h"

#include "platform/engine/engine.h"
#include "services/cross_promo/cross_promo_manager.h"

namespace {
struct State {
  KXCrossPromo::Callback frameShow, frameClick, listShow, listClick;
  bool isOpenPackageDefault = false;
  std::vector<KXCrossPromo::RaisedCallback> raised;
};
State& S() { return engine::Engine::Get().Subsystem<State>(); }

void Raise(KXCrossPromo::Callback& callback, const char* name, const AdInfo& info) {
  // An unset callback leaves no record either, so Raised() lists calls made, not events offered.
  if (!callback) return;
  S().raised.push_back({name, info});
  // Copied first: a callback may replace itself.
  auto fn = callback;
  fn(info);
}
}  // namespace

KXCrossPromo::Callback& KXCrossPromo::OnAdFrameShow() { return S().frameShow; }
KXCrossPromo::Callback& KXCrossPromo::OnAdFrameClick() { return S().frameClick; }
KXCrossPromo::Callback& KXCrossPromo::OnAdListShow() { return S().listShow; }
KXCrossPromo::Callback& KXCrossPromo::OnAdListClick() { return S().listClick; }
// Exists() comes first because S() goes through the engine; with no engine the answer is false.
bool KXCrossPromo::IsOpenPackageDefault() { return engine::Engine::Exists() && S().isOpenPackageDefault; }

void KXCrossPromo::Initialize(bool isOpenPackageDefault) {
  S().isOpenPackageDefault = isOpenPackageDefault;
  if (auto* manager = CrossPromoManager::Instance()) manager->Initialize();
}

void KXCrossPromo::RaiseFrameShow(const AdInfo& info) { Raise(S().frameShow, "OnAdFrameShow", info); }
void KXCrossPromo::RaiseFrameClick(const AdInfo& info) { Raise(S().frameClick, "OnAdFrameClick", info); }
void KXCrossPromo::RaiseListShow(const AdInfo& info) { Raise(S().listShow, "OnAdListShow", info); }
void KXCrossPromo::RaiseListClick(const AdInfo& info) { Raise(S().listClick, "OnAdListClick", info); }

const std::vector<KXCrossPromo::RaisedCallback>& KXCrossPromo::Raised() { return S().raised; }

/*
 * Runs one consent form, made by a replaceable factory, and lets callers poll its progress or pass
 * a callback. Start creates and initialises the form; ShowSequence then waits frame by frame until
 * it is loaded or done, and presents it only if it is still undecided.
 */
#include "services/ads/gdpr_consent_message.h"

#include "platform/engine/debug.h"
#include "services/ads/gpdr_consent_form_admob.h"

namespace KXMobileAds {

namespace {
GDPRConsentMessage::FormFactory DefaultForm() {
  return [] { return std::make_unique<GPDRConsentFormAdmob>(); };
}

GDPRConsentMessage::FormFactory& Factory() {
  static GDPRConsentMessage::FormFactory factory = DefaultForm();
  return factory;
}
}  // namespace

void GDPRConsentMessage::SetFormFactory(FormFactory factory) { Factory() = std::move(factory); }

void GDPRConsentMessage::ResetFormFactory() { Factory() = DefaultForm(); }

void GDPRConsentMessage::Start() {
  // An empty factory and a factory that returns null both leave _consentForm null, which ends the
  // flow as done below.
  if (Factory()) _consentForm = Factory()();
  if (_consentForm) {
    _consentForm->Initialize();
  } else {
    engine::Debug::Log("No consent form in this build: consent flow done");
    _isDone = true;
  }
  _isInitialized = true;
}

void GDPRConsentMessage::Show(std::function<void()> callback) {
  _callback = std::move(callback);
  StartCoroutine(ShowSequence());
}

bool GDPRConsentMessage::IsDone() const {
  return _isDone || (_isInitialized && _consentForm && _consentForm->IsDone());
}

bool GDPRConsentMessage::IsLoaded() const {
  return _isDone || (_isInitialized && _consentForm && _consentForm->IsLoaded());
}

engine::Coroutine GDPRConsentMessage::ShowSequence() {
  if (!_isDone) {
    while (!_isInitialized) co_await engine::NextFrame();
    while (!IsDone() && !IsLoaded()) co_await engine::NextFrame();
    if (!IsDone() && _consentForm) _consentForm->Show();
  }
  if (_callback) {
    // The member is emptied before the call, so a callback that calls Show again can store a new
    // one without losing it.
    auto callback = std::move(_callback);
    _callback = nullptr;
    callback();
  }
}

}  // namespace KXMobileAds

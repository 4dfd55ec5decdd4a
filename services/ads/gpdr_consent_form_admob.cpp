/*
 * Drives a consent request as a chain of asynchronous answers. Initialize asks for an information
 * update, OnConsentInfoUpdated loads a form if one is available, and OnFormLoaded keeps it and
 * either waits for Show or ends the flow. The flags _isLoaded and _isDone are the state that the
 * consent message polls between these steps. Client callbacks hold only a weak pointer to a shared
 * cell containing the form's address, so an answer arriving after destruction is dropped.
 */
#include "services/ads/gpdr_consent_form_admob.h"

#include <cctype>

#include "platform/engine/debug.h"
#include "platform/engine/resources.h"

namespace KXMobileAds {

namespace {

using sdk::consent::ConsentInformation;
using sdk::consent::ConsentStatus;

bool IsHashedDeviceId(const std::string& id) {
  if (id.size() != 32) return false;
  // Lower-case hex is refused: 32 characters containing one 'a' fail. The cast matters because
  // std::isdigit is undefined for negative char values.
  for (char c : id)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

bool Required() { return ConsentInformation::GetConsentStatus() == ConsentStatus::Required; }

}  // namespace

ConsentDebugConfig ConsentDebugConfig::Load() {
  ConsentDebugConfig config;
  auto j = engine::Resources::LoadJson("ConsentSettingsData");
  if (!j) return config;
  if (!j->is_object()) {
    engine::Debug::LogError("ConsentSettingsData is not a JSON object: default consent debug settings used");
    return config;
  }
  if (auto it = j->find("debugGeography"); it != j->end()) {
    // A value that is not a string matches no name below, so it is logged and the default EEA
    // stays.
    std::string g = it->is_string() ? it->get<std::string>() : "";
    if (g == "EEA") config.debugGeography = sdk::consent::DebugGeography::EEA;
    else if (g == "NotEEA") config.debugGeography = sdk::consent::DebugGeography::NotEEA;
    else if (g == "Disabled") config.debugGeography = sdk::consent::DebugGeography::Disabled;
    else engine::Debug::LogError("ConsentSettingsData: debugGeography must be EEA, NotEEA or Disabled");
  }
  if (auto it = j->find("testDeviceHashedIds"); it != j->end() && it->is_array()) {
    // Identifiers are judged one by one, so a bad entry does not discard the valid ones around it.
    for (auto& id : *it) {
      if (id.is_string() && IsHashedDeviceId(id.get<std::string>()))
        config.testDeviceHashedIds.push_back(id.get<std::string>());
      else
        engine::Debug::LogError("ConsentSettingsData: a test device identifier is not 32 upper-case hex characters");
    }
  }
  return config;
}

GPDRConsentFormAdmob::GPDRConsentFormAdmob() : _alive(std::make_shared<GPDRConsentFormAdmob*>(this)) {}

// A callback that has already locked the cell keeps it alive past this destructor; the null
// written here is what its second check relies on.
GPDRConsentFormAdmob::~GPDRConsentFormAdmob() { *_alive = nullptr; }

void GPDRConsentFormAdmob::Initialize() {
  // The flags are cleared before the request goes out, so that they cannot overwrite what an
  // answer has set.
  _isDone = false;
  _isShow = false;
  _isLoaded = false;
  ConsentDebugConfig config = ConsentDebugConfig::Load();
  sdk::consent::ConsentRequestParameters request;
  request.TagForUnderAgeOfConsent = false;
  request.ConsentDebugSettings.DebugGeography = config.debugGeography;
  request.ConsentDebugSettings.TestDeviceHashedIds = config.testDeviceHashedIds;
  std::weak_ptr<GPDRConsentFormAdmob*> alive = _alive;
  ConsentInformation::Update(request, [alive](std::optional<sdk::consent::FormError> error) {
    if (auto a = alive.lock(); a && *a) (*a)->OnConsentInfoUpdated(error);
  });
}

void GPDRConsentFormAdmob::OnConsentInfoUpdated(std::optional<sdk::consent::FormError> error) {
  if (error) {
    engine::Debug::LogError(error->Message);
    SetDone();
    return;
  }
  bool available = ConsentInformation::IsConsentFormAvailable();
  if (available) LoadForm();
  else SetDone();
  engine::Debug::Log(std::string("==> Consent Info Updated ") + (available ? "True" : "False") + " " +
                     sdk::consent::ToString(ConsentInformation::GetConsentStatus()));
}

void GPDRConsentFormAdmob::LoadForm() {
  std::weak_ptr<GPDRConsentFormAdmob*> alive = _alive;
  sdk::consent::ConsentForm::Load(
      [alive](std::shared_ptr<sdk::consent::ConsentForm> form, std::optional<sdk::consent::FormError> error) {
        if (auto a = alive.lock(); a && *a) (*a)->OnFormLoaded(std::move(form), error);
      });
}

void GPDRConsentFormAdmob::OnFormLoaded(std::shared_ptr<sdk::consent::ConsentForm> form,
                                        std::optional<sdk::consent::FormError> error) {
  if (error || !form) {
    engine::Debug::LogError(error ? error->Message : "The consent form did not load");
    SetDone();
    return;
  }
  _consentForm = std::move(form);
  // Loaded but not done is the state that lets the message's ShowSequence call Show. If consent is
  // not required, done is set as well and ShowSequence skips the form.
  _isLoaded = true;
  // A required consent waits for Show; anything else needs no answer from the user.
  if (Required()) return;
  SetDone();
}

void GPDRConsentFormAdmob::Show() {
  _isShow = true;
  // The status is read again here because it may have changed since loading. Without a required
  // status or a form there is nothing to present, and the flow ends at once.
  if (Required() && _consentForm) {
    std::weak_ptr<GPDRConsentFormAdmob*> alive = _alive;
    _consentForm->Show([alive](std::optional<sdk::consent::FormError> error) {
      if (auto a = alive.lock(); a && *a) (*a)->OnFormDismissed(error);
    });
    return;
  }
  SetDone();
}

void GPDRConsentFormAdmob::OnFormDismissed(std::optional<sdk::consent::FormError> error) {
  if (error) {
    engine::Debug::LogError(error->Message);
    SetDone();
    return;
  }
  engine::Debug::Log("==> Consent Status Show " + sdk::consent::ToString(ConsentInformation::GetConsentStatus()));
  // Done is set before the reload starts, so whoever polls IsDone does not wait for the second
  // form. Only Initialize clears the flag again.
  SetDone();
  // Ready for a later request; a status no longer required only marks done again.
  LoadForm();
}

}  // namespace KXMobileAds

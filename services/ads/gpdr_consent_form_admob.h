// GPDRConsentFormAdmob: the consent form of the working network, run by the consent
// message. It asks the consent client to update this device's information (with the
// debug geography and test devices of "ConsentSettingsData"), loads the form when one is
// available, and shows it when the user's consent is required. Every failure ends the
// flow as done, so ads are never held back by it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/consent/consent_information.h"
#include "services/ads/gdpr_consent_message.h"

namespace KXMobileAds {

// The debug settings sent with every consent-information request. The identifiers are
// hashed test-device identifiers (32 upper-case hexadecimal characters); the service
// applies the geography only on those devices.
struct ConsentDebugConfig {
  sdk::consent::DebugGeography debugGeography = sdk::consent::DebugGeography::EEA;
  std::vector<std::string> testDeviceHashedIds;

  // The asset "ConsentSettingsData"; a missing asset gives the defaults, a malformed
  // member or identifier is logged and left out.
  static ConsentDebugConfig Load();
};

class GPDRConsentFormAdmob : public GDPRConsentForm {
 public:
  GPDRConsentFormAdmob();
  ~GPDRConsentFormAdmob() override;

  void Initialize() override;
  void Show() override;
  void SetDone() override { _isDone = true; }

  bool HasForm() const { return static_cast<bool>(_consentForm); }

 private:
  void OnConsentInfoUpdated(std::optional<sdk::consent::FormError> error);
  void LoadForm();
  void OnFormLoaded(std::shared_ptr<sdk::consent::ConsentForm> form, std::optional<sdk::consent::FormError> error);
  void OnFormDismissed(std::optional<sdk::consent::FormError> error);

  std::shared_ptr<sdk::consent::ConsentForm> _consentForm;
  // Answers of the client reach the form only while it exists.
  std::shared_ptr<GPDRConsentFormAdmob*> _alive;
};

}  // namespace KXMobileAds

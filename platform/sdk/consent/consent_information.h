// The consent client: update this device's consent information (with the debug
// geography and test devices of the request), ask whether a form is available and what
// the status is, load the form and show it. Every answer comes once, at the start of a
// later frame. Behind it sits a simulated service, one per engine, scripted by settings.
#pragma once

#include "platform/engine/main_thread_queue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/sdk/consent/consent_service_settings.h"

namespace engine {
class GameObject;
}

namespace sdk::consent {

enum class DebugGeography { Disabled, EEA, NotEEA };
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
std::string ToString(ConsentStatus s);

struct ConsentDebugSettings {
  ::sdk::consent::DebugGeography DebugGeography = ::sdk::consent::DebugGeography::Disabled;
  std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
  ::sdk::consent::ConsentDebugSettings ConsentDebugSettings;
};

struct FormError {
  int ErrorCode = 0;
  std::string Message;
};

class ConsentInformation {
 public:
  static void Update(const ConsentRequestParameters& request, std::function<void(std::optional<FormError>)> done);
  static bool IsConsentFormAvailable();
  static ConsentStatus GetConsentStatus();
  static void Reset();
};

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
 public:
  static void Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done);
  // Puts the form ("ConsentForm/Panel/ConsentButton", ".../DoNotConsentButton") on
  // screen; done runs once it is dismissed.
  void Show(std::function<void(std::optional<FormError>)> done);
};

// The simulated service behind the client.
class ConsentService {
 public:
  ConsentService();
  ConsentService(const ConsentService&) = delete;
  ConsentService& operator=(const ConsentService&) = delete;
  static ConsentService& Get();

  const ConsentServiceSettings& Settings() const { return _settings; }
  void SetSettings(ConsentServiceSettings settings) { _settings = std::move(settings); }

  // Runs fn at the start of a frame once `seconds` of real time have passed.
  void After(double seconds, std::function<void()> fn);

  // What the service was last asked and what it holds.
  std::vector<ConsentRequestParameters> requests;
  bool updated = false;
  ConsentStatus status = ConsentStatus::Unknown;
  bool formShowing = false;
  int formsShown = 0;

  // The region that applies to a request: the debug geography on a listed test device.
  std::string RegionFor(const ConsentRequestParameters& request) const;

 private:
  ConsentServiceSettings _settings;
  engine::MainThreadQueue _queue{"Consent"};
};

}  // namespace sdk::consent

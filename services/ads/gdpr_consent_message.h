// The consent-form flow in front of the ad networks: GDPRConsentForm is the base of a
// network's consent form, GDPRConsentMessage the component on the ad manager's object
// that runs it once and tells the manager when it is done.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/engine.h"

namespace KXMobileAds {

class GDPRConsentForm {
 public:
  virtual ~GDPRConsentForm() = default;
  bool IsDone() const { return _isDone; }
  bool IsShow() const { return _isShow; }
  bool IsLoaded() const { return _isLoaded; }

  virtual void Initialize() = 0;
  virtual void Show() = 0;
  virtual void SetDone() = 0;

 protected:
  bool _isDone = false;
  bool _isShow = false;
  bool _isLoaded = false;
};

class GDPRConsentMessage : public engine::Behaviour {
 public:
  // Makes the form the message runs (the working network's form unless replaced). With
  // none the flow has nothing to ask and is done as soon as the component starts.
  using FormFactory = std::function<std::unique_ptr<GDPRConsentForm>()>;
  static void SetFormFactory(FormFactory factory);
  static void ResetFormFactory();

  void Start() override;

  // Presents the form once it is ready; the callback marks that it was presented.
  void Show(std::function<void()> callback);
  bool IsDone() const;
  bool IsLoaded() const;

 private:
  engine::Coroutine ShowSequence();

  bool _isInitialized = false;
  bool _isDone = false;
  std::unique_ptr<GDPRConsentForm> _consentForm;
  std::function<void()> _callback;
};

}  // namespace KXMobileAds

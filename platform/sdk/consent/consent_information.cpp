/*
 * Plays the part of a consent service as its settings script it. Update, Load and Show each queue
 * their work through ConsentService::After and answer by callback when it runs. They share the
 * state in ConsentService: Update sets the status and the updated flag, Load needs that flag, and
 * Show opens a screen whose dismissal sets the status again. The usual order is therefore Update,
 * Load, Show. Queued work looks up the settings when it runs, so a change made while it waits
 * still counts.
 */
#include "platform/sdk/consent/consent_information.h"

#include <algorithm>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"

namespace sdk::consent {

namespace {

constexpr int kFormSortingOrder = 32100;

// Text that matches no name, empty text included, becomes Unknown without a warning.
ConsentStatus ParseStatus(const std::string& s) {
  if (s == "NotRequired") return ConsentStatus::NotRequired;
  if (s == "Required") return ConsentStatus::Required;
  if (s == "Obtained") return ConsentStatus::Obtained;
  return ConsentStatus::Unknown;
}

// The form on screen; closes itself after the settings' time when one is set.
class ConsentFormScreen : public engine::Behaviour {
 public:
  std::function<void()> onDismissed;
  double openedAt = 0;
  // Zero or less leaves the form open until a button is pressed.
  double autoDismissSeconds = 0;
  bool dismissed = false;

  void Update() override {
    // The small allowance keeps rounding from costing an extra frame: with 2 seconds set, an
    // elapsed time of 1.9999995 already closes the form.
    if (autoDismissSeconds > 0 &&
        engine::Time::realtimeSinceStartupAsDouble() - openedAt + 1e-6 >= autoDismissSeconds)
      Dismiss();
  }
  void Dismiss() {
    // The timer and both buttons end here, and only the first may report the dismissal.
    if (dismissed) return;
    dismissed = true;
    // Moved into a local so that the call below does not rely on a member of the object just
    // handed to Destroy.
    auto fn = std::move(onDismissed);
    onDismissed = nullptr;
    engine::Destroy(gameObject());
    if (fn) fn();
  }
};

engine::RectTransform* Rect(engine::GameObject* go) {
  auto* rt = go->GetComponent<engine::RectTransform>();
  return rt ? rt : go->AddComponent<engine::RectTransform>();
}

void AddButton(engine::GameObject* panel, ConsentFormScreen* screen, const std::string& name,
               const std::string& label, float y) {
  auto* go = engine::GameObject::Create(name, panel->transform());
  auto* rt = Rect(go);
  rt->anchorMin = rt->anchorMax = {0.5f, y};
  rt->sizeDelta = {700, 140};
  go->AddComponent<engine::Image>()->color = {0.2f, 0.45f, 0.9f, 1.0f};
  // Both buttons get this same listener, so the choice is not passed on; the settings decide the
  // status that follows.
  go->AddComponent<engine::Button>()->onClick.AddListener([screen] { screen->Dismiss(); });
  auto* text = engine::GameObject::Create("Label", go->transform());
  Rect(text)->Stretch();
  auto* t = text->AddComponent<engine::Text>();
  t->text = label;
  t->raycastTarget = false;
}

ConsentFormScreen* OpenFormScreen(std::function<void()> onDismissed) {
  auto* root = engine::GameObject::Create("ConsentForm");
  // If a scene change took the form away, its callback would not run and formShowing would stay
  // set, blocking later forms.
  engine::DontDestroyOnLoad(root);
  root->AddComponent<engine::Canvas>()->sortingOrder = kFormSortingOrder;
  auto* screen = root->AddComponent<ConsentFormScreen>();
  screen->onDismissed = std::move(onDismissed);
  screen->openedAt = engine::Time::realtimeSinceStartupAsDouble();
  // Read once at opening, so new settings do not change the timer of a form already on screen.
  screen->autoDismissSeconds = ConsentService::Get().Settings().autoDismissSeconds;
  auto* panel = engine::GameObject::Create("Panel", root->transform());
  Rect(panel)->Stretch();
  panel->AddComponent<engine::Image>()->color = {1, 1, 1, 0.98f};
  auto* title = engine::GameObject::Create("Message", panel->transform());
  auto* rt = Rect(title);
  rt->anchorMin = rt->anchorMax = {0.5f, 0.65f};
  rt->sizeDelta = {900, 400};
  auto* t = title->AddComponent<engine::Text>();
  t->text = "This app asks for your consent to use your personal data for ads.";
  t->color = {0, 0, 0, 1};
  t->raycastTarget = false;
  AddButton(panel, screen, "ConsentButton", "Consent", 0.4f);
  AddButton(panel, screen, "DoNotConsentButton", "Do not consent", 0.3f);
  return screen;
}

}  // namespace

std::string ToString(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    default: return "Unknown";
  }
}

ConsentService::ConsentService() : _settings(ConsentServiceSettings::Load()) {}

ConsentService& ConsentService::Get() { return engine::Engine::Get().Subsystem<ConsentService>(); }

void ConsentService::After(double seconds, std::function<void()> fn) { _queue.After(seconds, std::move(fn)); }

std::string ConsentService::RegionFor(const ConsentRequestParameters& request) const {
  const auto& debug = request.ConsentDebugSettings;
  const auto& ids = debug.TestDeviceHashedIds;
  // A device without an id is never a test device, even if the request lists an empty id.
  bool testDevice = !_settings.deviceHashedId.empty() &&
                    std::find(ids.begin(), ids.end(), _settings.deviceHashedId) != ids.end();
  if (testDevice && debug.DebugGeography == DebugGeography::EEA) return "EEA";
  if (testDevice && debug.DebugGeography == DebugGeography::NotEEA) return "NotEEA";
  // Also the answer for a test device whose debug geography is Disabled.
  return _settings.region;
}

void ConsentInformation::Update(const ConsentRequestParameters& request,
                                std::function<void(std::optional<FormError>)> done) {
  auto& service = ConsentService::Get();
  // Noted at once, so the list also holds requests that are still waiting or that end in an error.
  service.requests.push_back(request);
  service.After(service.Settings().latency, [request, done = std::move(done)] {
    auto& s = ConsentService::Get();
    const auto& settings = s.Settings();
    // A scripted error leaves the status and the updated flag as they were.
    if (settings.updateError) {
      if (done) done(FormError{settings.updateError->code, settings.updateError->message});
      return;
    }
    s.updated = true;
    // A scripted status overrides everything, even an Obtained from a form shown earlier.
    if (!settings.status.empty()) {
      s.status = ParseStatus(settings.status);
    } else if (s.status != ConsentStatus::Obtained) {
      // An answer given earlier in the run stands; otherwise the region decides.
      s.status = s.RegionFor(request) == "EEA" ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
    // Called after the state is set, so done can read the new status straight away.
    if (done) done(std::nullopt);
  });
}

bool ConsentInformation::IsConsentFormAvailable() {
  auto& s = ConsentService::Get();
  return s.updated && s.Settings().formAvailable;
}

ConsentStatus ConsentInformation::GetConsentStatus() { return ConsentService::Get().status; }

// Work already queued is not cancelled: an Update still waiting will set both values again. The
// request list and form counters stay too.
void ConsentInformation::Reset() {
  auto& s = ConsentService::Get();
  s.updated = false;
  s.status = ConsentStatus::Unknown;
}

void ConsentForm::Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
  auto& service = ConsentService::Get();
  service.After(service.Settings().latency, [done = std::move(done)] {
    auto& s = ConsentService::Get();
    const auto& settings = s.Settings();
    if (!done) return;
    // The scripted error goes first, so it is reported even when no update was made.
    if (settings.loadError) return done(nullptr, FormError{settings.loadError->code, settings.loadError->message});
    if (!s.updated || !settings.formAvailable)
      return done(nullptr, FormError{1, "No consent form is available for this device."});
    done(std::make_shared<ConsentForm>(), std::nullopt);
  });
}

void ConsentForm::Show(std::function<void(std::optional<FormError>)> done) {
  auto& service = ConsentService::Get();
  // The form object itself is not captured, so the caller may release it right after Show.
  service.After(0, [done = std::move(done)] {
    auto& s = ConsentService::Get();
    const auto& settings = s.Settings();
    if (settings.showError) {
      if (done) done(FormError{settings.showError->code, settings.showError->message});
      return;
    }
    // Tested when the queued call runs, so of two Show calls made together the first opens the
    // form and the second gets error 2.
    if (s.formShowing) {
      if (done) done(FormError{2, "A consent form is already on screen."});
      return;
    }
    s.formShowing = true;
    ++s.formsShown;
    OpenFormScreen([done] {
      auto& svc = ConsentService::Get();
      // Cleared before done runs, so the callback may ask for another form.
      svc.formShowing = false;
      // With "Obtained" here, later updates keep that status unless the settings script another
      // one or Reset is called.
      svc.status = ParseStatus(svc.Settings().statusAfterShow);
      if (done) done(std::nullopt);
    });
  });
}

}  // namespace sdk::consent

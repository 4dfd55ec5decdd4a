/*
 * Creates the persistent service object with its overlay canvas, copies the settings into KXCONST
 * and KXConfig, and keeps connectionResult current. Update runs CheckConnectionStep about once a
 * second; the step either records a missing network at once or starts a ConnectionManager check
 * whose answer returns later through HandleConnectionResult. Until Initialize has published the
 * settings, the KXConfig switches are off, so no check runs and IsInternetAvailability answers
 * true. The static methods share their references and the initialized flag through state owned by
 * the engine.
 */
#include "services/common/kx_common.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "services/common/connection_manager.h"

namespace {
// Built when State() is first reached in an engine, so anything written to KXCONST or KXConfig
// before that moment is lost.
struct KXCommonState {
  // A new engine is a new run of the service layer: the static flags start over.
  KXCommonState() {
    KXCONST::Reset();
    KXConfig::Reset();
  }
  engine::Ref<KXCommon> instance;
  engine::Ref<KXCanvas> canvas;
  engine::Ref<engine::GameObject> owner;
  bool initialized = false;
};
KXCommonState& State() { return engine::Engine::Get().Subsystem<KXCommonState>(); }
}  // namespace

KXCommon* KXCommon::Instance() {
  if (!engine::Engine::Exists()) return nullptr;
  auto& s = State();
  if (s.instance) return s.instance.Get();
  auto* go = engine::GameObject::Create("KXCommon");
  engine::DontDestroyOnLoad(go);
  s.owner = go;
  // Stored before the canvas is built, so a call to Instance() during instantiation finds this
  // object and does not make a second one.
  s.instance = go->AddComponent<KXCommon>();
  RegisterKXPluginCanvasPrefab();
  // As a child of the persistent object the canvas outlives scene loads. If it cannot be built,
  // the service still works and UI() returns null.
  if (auto* canvasObject = engine::Instantiate("KXPluginCanvas", go->transform())) {
    s.canvas = canvasObject->GetComponent<KXCanvas>();
    if (!s.canvas) engine::Debug::LogError("[KXCommon] The KXPluginCanvas prefab has no KXCanvas");
  } else {
    engine::Debug::LogError("[KXCommon] Not found the KXPluginCanvas prefab");
  }
  return s.instance.Get();
}

KXCanvas* KXCommon::UI() {
  if (!engine::Engine::Exists()) return nullptr;
  if (!State().instance) Instance();
  return State().canvas.Get();
}

bool KXCommon::initialized() { return engine::Engine::Exists() && State().initialized; }

void KXCommon::DebugLog(const std::string& message) {
  if (!KXCONST::DisableAllDebugLog) engine::Debug::Log("[KXCommon] " + message);
}

void KXCommon::Initialize() {
  auto& s = State();
  if (s.initialized) return;
  s.initialized = true;
  commonSettings = CommonSettings::Load();
  if (!commonSettings) {
    engine::Debug::LogError("Not Found Common Setting. Go to KXPlugins > Setting!");
    // Carry on with the settings' own defaults so the game still starts.
    commonSettings = std::make_shared<CommonSettings>();
  }
  const CommonSettings& cs = *commonSettings;
  KXCONST::EnableProductBuild = cs.EnableProductBuild;
  // A product build turns all three switches on whatever the asset says: DisableAllDebugLog =
  // false in the file still ends up true.
  if (cs.EnableProductBuild) {
    KXCONST::DisableAllDebugLog = true;
    KXCONST::DisableAllDebugMode = true;
    KXCONST::DisableInGameDebug = true;
  } else {
    KXCONST::DisableAllDebugLog = cs.DisableAllDebugLog;
    KXCONST::DisableAllDebugMode = cs.DisableAllDebugMode;
    KXCONST::DisableInGameDebug = cs.DisableInGameDebug;
  }
  KXCONST::PolicyLink = cs.PolicyLink;
  KXCONST::PackageNameIOS = cs.PackageNameIOS;
  KXConfig::EnableNetworkReachable = cs.EnableCheckNetworkReachability;
  KXConfig::EnableInternetConnection = cs.EnableCheckInternetConnection;
  KXConfig::IntervalCheckInternetConnection = cs.IntervalCheckConnection;
  // An empty list means "not configured" and leaves the default address in place.
  if (!cs.DomainsCheckInternet.empty()) KXConfig::DomainsCheckInternet = cs.DomainsCheckInternet;
  connectionResult = ConnectionResult::Working;
}

// Answers from the last recorded result and starts no check of its own. With the reachability
// switch off it is true whatever that result was.
bool KXCommon::IsInternetAvailability() const {
  return !KXConfig::EnableNetworkReachable || connectionResult == ConnectionResult::Working;
}

void KXCommon::Update() {
  // The test comes before the addition and the excess is dropped. With 0.4 s frames the sum goes
  // 0.4, 0.8, 1.2 and the fourth update runs the step, so steps come 1.2 s apart, and one long
  // frame causes one step, not several.
  if (_tick >= 1.0f) {
    _tick = 0.0f;
    CheckConnectionStep();
  }
  _tick += engine::Time::deltaTime();
}

void KXCommon::CheckConnectionStep() {
  // This switch governs both checks: with it off, the internet probe below does not run either.
  if (!KXConfig::EnableNetworkReachable) return;
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    // Needs no probe and leaves the probe time alone. The result then stays bad until a later
    // probe succeeds, even if the network card is back.
    HandleConnectionResult(ConnectionResult::NetworkCardDisabled);
    return;
  }
  if (!KXConfig::EnableInternetConnection) return;
  // After a bad result probes come every 5 s to notice recovery soon. While working, the
  // configured interval applies but never below 5: 30 stays 30, 2 becomes 5.
  float interval = connectionResult != ConnectionResult::Working
                       ? KXConfig::MinIntervalCheckInternetConnection
                       : std::max(KXConfig::MinIntervalCheckInternetConnection,
                                  static_cast<float>(KXConfig::IntervalCheckInternetConnection));
  float now = engine::Time::time();
  if (now - lastTimeCheckInternetConnection < interval) return;
  // The answer may come after this object is destroyed; the reference then tests false and the
  // answer is dropped.
  engine::Ref<KXCommon> self(this);
  auto* manager = ConnectionManager::Instance();
  lastTimeCheckInternetConnection = now;
  if (manager)
    manager->CheckConnection([self](ConnectionResult r) {
      if (self) self->HandleConnectionResult(r);
    });
}

void KXCommon::HandleConnectionResult(ConnectionResult result) {
  DebugLog(std::string("==> Handle Connection Result ") + ToString(result));
  connectionResult = result;
}

/*
 * Carries out launch and view intents on the desktop by recording them and, for web addresses when
 * enabled, spawning an opener process. StartActivity() sends a view intent to OpenUrl() and
 * anything else to Launch() after checking the installed list, which is loaded from a JSON file at
 * construction. Spawned process ids stay in _openers until ReapOpeners() collects them.
 */
#include "platform/android/android_bridge.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_text.h"

extern char** environ;

namespace engine {

namespace {
constexpr const char* kActionMain = "android.intent.action.MAIN";
constexpr const char* kActionView = "android.intent.action.VIEW";
constexpr const char* kInstalledAppsFile = "installed_apps.json";

// rfind with position 0 can match only at the start, which makes this a prefix test.
bool IsWebUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
}  // namespace

bool AndroidPackageManager::IsPackageInstalled(const std::string& package) const {
  const auto& all = _bridge.InstalledPackages();
  return !package.empty() && std::find(all.begin(), all.end(), package) != all.end();
}

std::optional<AndroidIntent> AndroidPackageManager::GetLaunchIntentForPackage(const std::string& package) const {
  if (!IsPackageInstalled(package)) return std::nullopt;
  return AndroidIntent{kActionMain, package, ""};
}

bool AndroidActivity::StartActivity(const AndroidIntent& intent) {
  // A view intent needs no installed package. One with empty data falls through and is treated as
  // a launch.
  if (intent.action == kActionView && !intent.data.empty()) {
    _bridge.OpenUrl(intent.data);
    return true;
  }
  if (!_packageManager.IsPackageInstalled(intent.package)) {
    Debug::LogError("Cannot start activity: " + intent.package + " is not installed");
    return false;
  }
  _bridge.Launch(intent.package);
  return true;
}

AndroidBridge::AndroidBridge() : _activity(*this) { ReloadInstalledApps(); }

// Collects only the openers that have already ended, so shutdown does not block on one still
// running.
AndroidBridge::~AndroidBridge() { ReapOpeners(false); }

AndroidBridge& AndroidBridge::Get() { return Engine::Get().Subsystem<AndroidBridge>(); }

void AndroidBridge::ReloadInstalledApps() {
  // Cleared first, so a missing or malformed file leaves no apps installed instead of the previous
  // list.
  _installed.clear();
  auto path = std::filesystem::path(Application::persistentDataPath()) / kInstalledAppsFile;
  // The error_code overload keeps a file system error from throwing; a missing file is an ordinary
  // case and gives no warning.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto doc = ParseJson<nlohmann::json>(text.str());
  const nlohmann::json* list = nullptr;
  if (doc.is_object() && doc.contains("packages")) list = &doc["packages"];
  if (!list || !list->is_array()) {
    Debug::LogWarning(std::string(kInstalledAppsFile) + " is not {\"packages\": [...]}; no apps count as installed");
    return;
  }
  for (auto& p : *list) {
    if (p.is_string() && !p.get<std::string>().empty()) _installed.push_back(p.get<std::string>());
    else Debug::LogWarning(std::string(kInstalledAppsFile) + ": skipped an entry that is not a package name");
  }
}

void AndroidBridge::Launch(const std::string& package) {
  _launched.push_back(package);
  Debug::Log("Start activity: " + package);
}

void AndroidBridge::OnDisplayCutout(const SafeAreaInsets& insets) {
  SafeAreaInsets fitted{std::max(insets.top, 0.0f), std::max(insets.right, 0.0f), std::max(insets.bottom, 0.0f),
                        std::max(insets.left, 0.0f)};
  Screen::SetSafeAreaInsets(fitted);
  Debug::Logf("Display cutout: top {} right {} bottom {} left {}", fitted.top, fitted.right, fitted.bottom, fitted.left);
}

void AndroidBridge::OpenUrl(const std::string& url) {
  _openedUrls.push_back(url);
  Debug::Log("Open URL: " + url);
  // Runs before the early returns, so ended openers are collected even when this URL starts none.
  ReapOpeners(false);
  if (!_useSystemOpener) return;
  if (!IsWebUrl(url)) {
    Debug::Log("Not handed to the system opener (not a web address): " + url);
    return;
  }
  SpawnOpener(url);
}

void AndroidBridge::SpawnOpener(const std::string& url) {
  // The URL is one argument of the opener; no shell ever reads it.
  std::string program = _openerProgram, argument = url;
  // argv takes mutable char pointers, hence the local string copies, and must end with nullptr.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so strerror gets rc and not errno.
  if (rc != 0) {
    Debug::LogError("Cannot run " + program + ": " + std::strerror(rc));
    return;
  }
  _openers.push_back(pid);
}

void AndroidBridge::ReapOpeners(bool wait) {
  std::erase_if(_openers, [wait](pid_t pid) {
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs, which keeps its entry; the child's pid
    // or -1 removes it. With wait set, the call blocks on each child in turn. Uncollected children
    // would remain as zombies.
    return waitpid(pid, &status, wait ? 0 : WNOHANG) != 0;
  });
}

void AndroidBridge::WaitForOpeners() { ReapOpeners(true); }

void InstallAndroidBridge() {
  // Creates the bridge now, so the installed list is read here and not at the first URL.
  AndroidBridge::Get();
  Application::SetOpenUrlHandler([](const std::string& url) {
    // The bridge is looked up on each call, not captured, so the handler holds no reference that
    // could outlive its engine; with no engine the URL is dropped.
    if (Engine::Exists()) AndroidBridge::Get().OpenUrl(url);
  });
}

}  // namespace engine

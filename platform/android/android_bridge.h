// The Android bridge: the current activity, its package manager (is a package
// installed, its launch intent), starting an activity, and opening a URL or a store link
// ("market://details?id=..."). Cross promotion opens promoted apps through it; the
// rating popups open the store. The activity also reports the screen edges a notch,
// rounded corners or the system bars take (OnDisplayCutout), which become the screen's
// safe-area insets the UI keeps clear of.
//
// On the desktop the installed apps are listed in "installed_apps.json" in the data
// folder ({"packages": ["com.example.app", ...]}), launches are logged and recorded, and
// opened URLs are logged, recorded and, only when SetUseSystemOpener(true) allows it and
// the URL is http(s), handed to the system opener (xdg-open) as one argument of a
// spawned process, never through a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/engine/screen.h"

namespace engine {

struct AndroidIntent {
  std::string action;   // "android.intent.action.MAIN" or "android.intent.action.VIEW"
  std::string package;  // the app a launch intent starts
  std::string data;     // the URL a view intent opens
};

class AndroidBridge;

class AndroidPackageManager {
 public:
  bool IsPackageInstalled(const std::string& package) const;
  // The intent that starts the package's main screen; none when it is not installed.
  std::optional<AndroidIntent> GetLaunchIntentForPackage(const std::string& package) const;

 private:
  friend class AndroidBridge;
  friend class AndroidActivity;
  explicit AndroidPackageManager(AndroidBridge& bridge) : _bridge(bridge) {}
  AndroidBridge& _bridge;
};

class AndroidActivity {
 public:
  AndroidPackageManager& GetPackageManager() { return _packageManager; }
  // Starts the intent's app (launch) or opens its data (view); false when it names
  // nothing that can be started.
  bool StartActivity(const AndroidIntent& intent);

 private:
  friend class AndroidBridge;
  explicit AndroidActivity(AndroidBridge& bridge) : _bridge(bridge), _packageManager(bridge) {}
  AndroidBridge& _bridge;
  AndroidPackageManager _packageManager;
};

class AndroidBridge {
 public:
  AndroidBridge();
  ~AndroidBridge();
  AndroidBridge(const AndroidBridge&) = delete;
  AndroidBridge& operator=(const AndroidBridge&) = delete;

  // The running engine's bridge, created on first use.
  static AndroidBridge& Get();

  AndroidActivity& CurrentActivity() { return _activity; }
  void OpenUrl(const std::string& url);
  // The activity's window insets (display cutout and system bars) in pixels, whenever
  // they change (start, rotation): they become the screen's safe-area insets. Negative
  // values are taken as 0.
  void OnDisplayCutout(const SafeAreaInsets& insets);

  // Desktop side.
  const std::vector<std::string>& InstalledPackages() const { return _installed; }
  void ReloadInstalledApps();
  const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
  const std::vector<std::string>& LaunchedPackages() const { return _launched; }
  void SetUseSystemOpener(bool use) { _useSystemOpener = use; }
  // The program the system opener runs (xdg-open unless changed, e.g. by tests).
  void SetSystemOpenerProgram(std::string program) { _openerProgram = std::move(program); }
  // Waits for every opener started so far to end.
  void WaitForOpeners();

 private:
  friend class AndroidActivity;
  void Launch(const std::string& package);
  void SpawnOpener(const std::string& url);
  void ReapOpeners(bool wait);

  std::vector<std::string> _installed;
  std::vector<std::string> _openedUrls;
  std::vector<std::string> _launched;
  bool _useSystemOpener = false;
  std::string _openerProgram = "xdg-open";
  std::vector<pid_t> _openers;
  AndroidActivity _activity;
};

// Makes Application::OpenURL go through the bridge. Call after creating the engine
// (a new engine starts with no handler).
void InstallAndroidBridge();

}  // namespace engine

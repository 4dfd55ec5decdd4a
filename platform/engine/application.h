// The running application: its data folder, identifier, platform, network reachability,
// URL opening, frame-rate target and quitting. Pause, focus and quit notifications are
// delivered to components through the engine.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
enum class RuntimePlatform { LinuxPlayer, Android, WindowsPlayer, OSXPlayer };

class Application {
 public:
  // Resets to a fresh run; dataDir empty means the user's data folder.
  static void Reset(const std::string& dataDir);

  static const std::string& persistentDataPath();
  static std::string identifier();
  static void SetIdentifier(const std::string& id);
  static std::string version();
  static RuntimePlatform platform();
  static bool isMobilePlatform();
  static bool isEditor() { return false; }

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);

  // Opening a URL goes to the handler the platform installs (the Android bridge); without
  // one it is logged and recorded.
  static void OpenURL(const std::string& url);
  static void SetOpenUrlHandler(std::function<void(const std::string&)> handler);
  static const std::vector<std::string>& openedUrls();

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Delivers OnApplicationQuit to every component and asks the frame loop to stop.
  static void Quit();
  static bool isQuitting();

  // Pause and focus notifications, as the device sends them.
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static bool isFocused();
  static bool isPaused();
};

}  // namespace engine

/*
 * Keeps the application's settings and status flags in one shared object behind static methods.
 * Reset replaces that object as a whole and prepares the data folder, so settings and the URL
 * handler have to be installed after it. Quit, pause and focus changes are stored first and then
 * passed to the engine; when no engine exists, only the stored flag changes.
 */
#include "platform/engine/application.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace engine {

namespace {
struct AppState {
  std::string dataPath;
  std::string identifier = "com.kx.mergebattle";
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::function<void(const std::string&)> openUrl;
  std::vector<std::string> opened;
  int targetFrameRate = -1;
  bool quitting = false;
  bool focused = true;
  bool paused = false;
};
AppState& S() {
  static AppState s;
  return s;
}

// A variable that is set but empty counts as unset. With no XDG_DATA_HOME and HOME=/home/u the
// result is /home/u/.local/share/mergebattle; with neither, the folder is relative to the working
// directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/mergebattle";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/mergebattle";
  return "./mergebattle-data";
}
}  // namespace

void Application::Reset(const std::string& dataDir) {
  S() = AppState{};
  S().dataPath = dataDir.empty() ? DefaultDataDir() : dataDir;
  std::error_code ec;
  // The error_code form reports failure without throwing, and a folder that already exists is no
  // error. After a failure the path stays set.
  std::filesystem::create_directories(S().dataPath, ec);
  if (ec) Debug::LogError("Cannot create the data folder " + S().dataPath + ": " + ec.message());
}

const std::string& Application::persistentDataPath() { return S().dataPath; }
std::string Application::identifier() { return S().identifier; }
void Application::SetIdentifier(const std::string& id) { S().identifier = id; }
std::string Application::version() { return "1.0.0"; }
RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }
bool Application::isMobilePlatform() { return false; }

NetworkReachability Application::internetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { S().reachability = r; }

void Application::OpenURL(const std::string& url) {
  // Recorded before the handler runs, so the list holds handled and merely logged URLs alike.
  S().opened.push_back(url);
  if (S().openUrl) S().openUrl(url);
  else Debug::Log("Open URL: " + url);
}
void Application::SetOpenUrlHandler(std::function<void(const std::string&)> h) { S().openUrl = std::move(h); }
const std::vector<std::string>& Application::openedUrls() { return S().opened; }

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

void Application::Quit() {
  if (S().quitting) return;
  // Set before the engine is told, so a component that calls Quit from its quit notification
  // returns at the check above instead of recursing.
  S().quitting = true;
  if (Engine::Exists()) {
    Engine::Get().SendApplicationQuit();
    Engine::Get().RequestQuit();
  }
}
bool Application::isQuitting() { return S().quitting; }

void Application::NotifyPause(bool paused) {
  // Repeated values are dropped, so components hear only real changes.
  if (S().paused == paused) return;
  S().paused = paused;
  if (Engine::Exists()) Engine::Get().SendApplicationPause(paused);
}
void Application::NotifyFocus(bool focused) {
  if (S().focused == focused) return;
  S().focused = focused;
  if (Engine::Exists()) Engine::Get().SendApplicationFocus(focused);
}
bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }

}  // namespace engine

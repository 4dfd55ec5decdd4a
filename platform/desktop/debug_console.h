// The in-game debug console of the desktop program (Dear ImGui over the game, toggled
// with F1): the recent log with level and text filters, the loaded scenes with their
// objects and active flags, the preferences, and a command line that runs automation
// commands. It shows only while its gate says debug tools are allowed; the program
// passes the service layer's switch.
#pragma once

#include <deque>
#include <functional>
#include <string>

namespace engine {

class DesktopWindow;

class DebugConsole {
 public:
  // `allowed` is asked on every toggle and frame; none: always allowed.
  explicit DebugConsole(std::function<bool()> allowed = {}) : _allowed(std::move(allowed)) {}
  ~DebugConsole();
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  // Hooks into the window's events and the Render stage (after the game, before the
  // swap). False when ImGui cannot start; the game runs on without a console.
  bool Attach(DesktopWindow& window);
  void Detach();

  void Toggle();
  // Shows or hides it; showing is refused (false) where the gate says no.
  bool SetVisible(bool visible);
  bool visible() const { return _visible; }

  // Runs a command line now: JSON ({"do":"state"}) or a bare command name. The result
  // goes to the console's history and is returned as text.
  std::string RunCommand(const std::string& line);
  // Commands typed in the console wait here and run between frames, never inside one.
  void RunPending();
  const std::deque<std::string>& history() const { return _history; }

 private:
  bool OnEvent(const void* sdlEvent);
  void Trim();
  void Draw();
  void DrawLog();
  void DrawScenes();
  void DrawPrefs();
  void DrawCommandLine();

  DesktopWindow* _window = nullptr;
  std::function<bool()> _allowed;
  bool _visible = false;
  bool _imgui = false;
  int _stage = 0;
  bool _showInfo = true, _showWarnings = true, _showErrors = true;
  char _filter[128] = {0};
  char _input[512] = {0};
  std::deque<std::string> _pending;
  std::deque<std::string> _history;
};

}  // namespace engine

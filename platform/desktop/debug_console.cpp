/*
 * Draws an ImGui console over the game and runs the commands typed into it. Attach starts ImGui
 * and hooks OnEvent into the window and Draw into the Render stage; from then on events reach
 * ImGui while the console is shown, and Draw builds the tabs anew each frame. A typed line goes
 * into _pending, and RunPending later passes it to RunCommand, which records the command and its
 * result in the history that the Command tab shows. The flag _imgui tells whether ImGui is
 * running, and _visible whether the console takes events and draws.
 */
#include "platform/desktop/debug_console.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cctype>
#include <functional>
#include <vector>

#include "platform/desktop/desktop_window.h"
#include "platform/engine/automation.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json_text.h"
#include "platform/engine/prefs.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace engine {

namespace {
// Ten steps before the window presents, so the console lies over the finished game picture and
// still makes it into the same swap.
constexpr int kConsoleOrder = DesktopWindow::kPresentOrder - 10;
// A command adds two lines, itself and its answer, so this keeps the last 100 commands.
constexpr size_t kHistoryLines = 200;

const char* LevelTag(LogLevel l) { return l == LogLevel::Error ? "E" : l == LogLevel::Warning ? "W" : "I"; }
}  // namespace

DebugConsole::~DebugConsole() { Detach(); }

bool DebugConsole::Attach(DesktopWindow& window) {
  if (!window.isOpen()) return false;
  _window = &window;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the program
  ImGui::StyleColorsDark();
  // Both back ends work on the current ImGui context, so it has to be created first.
  if (!ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext()) ||
      !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    Debug::LogWarning("Debug console unavailable: ImGui did not start");
    ImGui::DestroyContext();
    return false;
  }
  _imgui = true;
  // The filter holds a bare `this` and Detach does not take it out of the window, so the console
  // object must live as long as the window pumps events.
  window.AddEventFilter([this](const void* ev) { return OnEvent(ev); });
  _stage = Engine::Get().AddStageHandler(FrameStage::Render, [this] { Draw(); }, kConsoleOrder);
  return true;
}

void DebugConsole::Detach() {
  // Makes a second Detach, or one after a failed Attach, do nothing; the destructor relies on
  // this.
  if (!_imgui) return;
  if (Engine::Exists()) Engine::Get().RemoveStageHandler(_stage);
  // Frees OpenGL objects, so the window's context must still exist: detach before closing the
  // window.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  _imgui = false;
  _visible = false;
}

void DebugConsole::Toggle() { SetVisible(!_visible); }

bool DebugConsole::SetVisible(bool visible) {
  // Only showing asks the gate; hiding goes through whatever it says.
  if (visible && _allowed && !_allowed()) {
    Debug::Log("Debug console is disabled in this build");
    _visible = false;
    return false;
  }
  _visible = visible;
  return true;
}

bool DebugConsole::OnEvent(const void* sdlEvent) {
  // The window's filters outlive a detach only until it closes; stay inert then.
  if (!_imgui) return false;
  const auto* ev = static_cast<const SDL_Event*>(sdlEvent);
  // Tested before the visibility check, since this key must also open a hidden console. Repeats
  // are passed over, or holding the key would make the console flicker.
  if (ev->type == SDL_KEYDOWN && ev->key.keysym.sym == SDLK_F1 && !ev->key.repeat) {
    Toggle();
    return true;
  }
  if (!_visible) return false;
  ImGui_ImplSDL2_ProcessEvent(ev);
  // ImGui works out these flags in NewFrame, so they tell what the mouse or keyboard was over or
  // typing into as of the last frame drawn.
  const ImGuiIO& io = ImGui::GetIO();
  switch (ev->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

std::string DebugConsole::RunCommand(const std::string& line) {
  std::string text = line;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.erase(text.begin());
  // A blank line leaves no trace in the history.
  if (text.empty()) return {};
  Automation::Json command;
  if (text.front() == '{') {
    command = ParseJson<Automation::Json>(text);
    // Bad JSON comes back as a discarded value, not as an exception; the error is then recorded
    // like a result.
    if (command.is_discarded()) {
      std::string error = "not a JSON command: " + text;
      _history.push_back("> " + text);
      _history.push_back(error);
      Trim();
      return error;
    }
  } else {
    // The nested braces make an object of one pair: the line `state` becomes {"do":"state"}.
    command = {{"do", text}};
  }
  std::string result = DumpJson(Automation::Execute(command));
  _history.push_back("> " + text);
  _history.push_back(result);
  Trim();
  return result;
}

void DebugConsole::Trim() {
  while (_history.size() > kHistoryLines) _history.pop_front();
}

void DebugConsole::RunPending() {
  while (!_pending.empty()) {
    // The line is taken off the queue before it runs, and the loop looks at the live queue, so a
    // line added meanwhile runs in this call too.
    std::string line = std::move(_pending.front());
    _pending.pop_front();
    RunCommand(line);
  }
}

void DebugConsole::Draw() {
  if (!_visible) return;
  // Asked again here so that a console already open closes once the gate turns to no.
  if (_allowed && !_allowed()) {
    _visible = false;
    return;
  }
  // The back ends go first because ImGui::NewFrame uses the display size and frame time that the
  // SDL one sets.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  // Applies only the first time, so the window stays where the user drags it; with no ini file,
  // each run starts from here again.
  ImGui::SetNextWindowPos(ImVec2(vp->WorkPos.x + 8, vp->WorkPos.y + 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(vp->WorkSize.x - 16, vp->WorkSize.y * 0.6f), ImGuiCond_FirstUseEver);
  // Passing &_visible adds a close button that clears the flag, which hides the console from the
  // next frame on.
  if (ImGui::Begin("Debug console (F1)", &_visible)) {
    if (ImGui::BeginTabBar("tabs")) {
      if (ImGui::BeginTabItem("Log")) {
        DrawLog();
        ImGui::EndTabItem();
      }
      if (ImGui::BeginTabItem("Scenes")) {
        DrawScenes();
        ImGui::EndTabItem();
      }
      if (ImGui::BeginTabItem("Prefs")) {
        DrawPrefs();
        ImGui::EndTabItem();
      }
      if (ImGui::BeginTabItem("Command")) {
        DrawCommandLine();
        ImGui::EndTabItem();
      }
      ImGui::EndTabBar();
    }
  }
  // End is due whatever Begin returned, unlike the tab calls above, whose End belongs only to a
  // Begin that returned true.
  ImGui::End();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugConsole::DrawLog() {
  ImGui::Checkbox("Info", &_showInfo);
  ImGui::SameLine();
  ImGui::Checkbox("Warnings", &_showWarnings);
  ImGui::SameLine();
  ImGui::Checkbox("Errors", &_showErrors);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(-1);
  ImGui::InputTextWithHint("##filter", "filter", _filter, sizeof _filter);
  ImGui::BeginChild("log", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
  const std::string filter = _filter;
  for (const LogLine& l : Debug::Recent()) {
    if ((l.level == LogLevel::Info && !_showInfo) || (l.level == LogLevel::Warning && !_showWarnings) ||
        (l.level == LogLevel::Error && !_showErrors))
      continue;
    // A plain substring search, so upper and lower case count as different.
    if (!filter.empty() && l.text.find(filter) == std::string::npos) continue;
    ImVec4 c = l.level == LogLevel::Error ? ImVec4(1, 0.4f, 0.4f, 1)
               : l.level == LogLevel::Warning ? ImVec4(1, 0.85f, 0.3f, 1)
                                              : ImVec4(0.85f, 0.85f, 0.85f, 1);
    // The text goes in as an argument, never as the format, so a percent sign in a log line is
    // harmless.
    ImGui::TextColored(c, "%s %s", LevelTag(l.level), l.text.c_str());
  }
  // Follows new lines only when the view is already at the bottom; someone who has scrolled up to
  // read stays there.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

void DebugConsole::DrawScenes() {
  // A std::function because the lambda calls itself for each child and needs a name to capture.
  std::function<void(GameObject*)> node = [&](GameObject* go) {
    // The pointer is the ID, so siblings of the same name keep their own checkbox and open state.
    ImGui::PushID(go);
    bool active = go->activeSelf();
    if (ImGui::Checkbox("##active", &active)) go->SetActive(active);
    ImGui::SameLine();
    const auto& children = go->transform()->children();
    ImGuiTreeNodeFlags flags = children.empty() ? ImGuiTreeNodeFlags_Leaf : 0;
    // Read after the checkbox has taken effect, and nothing changes it before the second test
    // below, so push and pop stay paired.
    if (!go->activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1));
    bool open = ImGui::TreeNodeEx(go->name().c_str(), flags);
    if (!go->activeInHierarchy()) ImGui::PopStyleColor();
    // A leaf counts as open too, so it also needs its TreePop.
    if (open) {
      for (Transform* child : children) node(child->gameObject());
      ImGui::TreePop();
    }
    ImGui::PopID();
  };
  std::vector<Scene*> scenes;
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    if (Scene* scene = SceneManager::GetSceneAt(i)) scenes.push_back(scene);
  // The objects that outlive scene loads, as the last entry.
  if (Scene* persistent = Engine::Get().persistentScene()) scenes.push_back(persistent);
  for (Scene* scene : scenes) {
    std::string label = scene == Engine::Get().persistentScene() ? "DontDestroyOnLoad" : scene->name();
    ImGui::PushID(scene);
    if (ImGui::TreeNodeEx(label.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      for (GameObject* go : scene->GetRootGameObjects()) node(go);
      ImGui::TreePop();
    }
    ImGui::PopID();
  }
}

void DebugConsole::DrawPrefs() {
  if (ImGui::BeginTable("prefs", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY)) {
    ImGui::TableSetupColumn("Key");
    ImGui::TableSetupColumn("Value");
    ImGui::TableHeadersRow();
    for (const auto& [key, value] : PlayerPrefs::All()) {
      ImGui::TableNextRow();
      ImGui::TableSetColumnIndex(0);
      ImGui::TextUnformatted(key.c_str());
      ImGui::TableSetColumnIndex(1);
      std::string shown = std::visit(
          [](const auto& v) {
            // The branch is chosen at compile time for each type the value can hold, as
            // std::to_string has no form for strings.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
            else return std::to_string(v);
          },
          value);
      ImGui::TextUnformatted(shown.c_str());
    }
    ImGui::EndTable();
  }
}

void DebugConsole::DrawCommandLine() {
  // The negative height means all the space but that much, which keeps one row free for the input
  // below.
  ImGui::BeginChild("history", ImVec2(0, -ImGui::GetFrameHeightWithSpacing()), true,
                    ImGuiWindowFlags_HorizontalScrollbar);
  for (const std::string& h : _history) ImGui::TextWrapped("%s", h.c_str());
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
  ImGui::SetNextItemWidth(-1);
  if (ImGui::InputTextWithHint("##command", "{\"do\":\"state\"}  or  state", _input, sizeof _input,
                               ImGuiInputTextFlags_EnterReturnsTrue)) {
    _pending.emplace_back(_input);
    _input[0] = 0;
    // Enter takes the focus from the field; -1 gives it back to the item just drawn, so the next
    // command can be typed at once.
    ImGui::SetKeyboardFocusHere(-1);
  }
}

}  // namespace engine

// The automation protocol: JSON commands ({"do": name, ...}) that headless scripts, the
// desktop debug console and end-to-end tests run against the live game. Each layer
// registers its own commands and its own fields of "state"; docs/automation.md lists them.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// Thrown by a command handler to report a failed command; the run goes on.
struct AutomationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Automation {
 public:
  using Json = nlohmann::ordered_json;
  // A handler reads its arguments from the command and returns the fields of its result.
  using Handler = std::function<Json(const Json& command)>;

  static void RegisterCommand(const std::string& name, Handler handler);
  static bool HasCommand(const std::string& name);
  static std::vector<std::string> Commands();
  static void RegisterStateField(const std::string& name, std::function<Json()> provider);

  // Runs one command: {"do":..., "ok":true, ...fields} or {"do":..., "ok":false,"error":...}.
  // An unknown command is {"ok":false,"error":"unknown command ..."} with unknown=true.
  static Json Execute(const Json& command);
  static Json State();

  // Resolves "Scene/Root/Child" (the scene name may be left out), inactive objects too.
  static GameObject* FindByPath(const std::string& path);

  // The commands every program has: frames, seconds, touch, drag, click, find, state,
  // prefs, pause, resume, quit, load.
  static void RegisterCoreCommands();
};

}  // namespace engine

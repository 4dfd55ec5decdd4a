// The automation protocol: JSON commands ({"do": name, ...}) that headless scripts, the
// desktop debug console and end-to-end tests run against the live game. Each layer
// registers its own commands and its own fields of "state"; docs/automation.md lists them.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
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
  // A field of "state", asked for its value at every answer. A name registered again keeps
  // its place and takes the new provider.
  static void RegisterStateField(const std::string& name, std::function<Json()> provider);
  // A field whose owner bumps a version whenever what it shows changes: the provider is
  // asked only when the version differs from the one of its last value.
  static void RegisterStateField(const std::string& name, std::function<Json()> provider,
                                 std::function<uint64_t()> version);
  // Several fields, in this order, from one provider asked once per answer: it returns an
  // object holding them (a name it leaves out is null).
  static void RegisterStateFields(const std::vector<std::string>& names, std::function<Json()> provider);
  // Takes a field out of every later answer (a provider whose owner is going away).
  static void UnregisterStateField(const std::string& name);

  // Runs one command: {"do":..., "ok":true, ...fields} or {"do":..., "ok":false,"error":...}.
  // An unknown command is {"ok":false,"error":"unknown command ..."} with unknown=true.
  static Json Execute(const Json& command);
  static Json State();
  // The answer to a command as one line of JSON: the very text of DumpJson(Execute(command)),
  // written into one buffer; a state answer writes each field as it is made, and a
  // versioned field that did not change from its last text.
  static std::string Answer(const Json& command);
  // The same, saying whether the answer's "ok" is true (no need to read it back out of the text).
  static std::string Answer(const Json& command, bool& ok);
  // Appends the JSON text of a value as DumpJson writes it (invalid UTF-8 as U+FFFD).
  static void AppendText(std::string& out, const Json& value);

  // Resolves "Scene/Root/Child" (the scene name may be left out), inactive objects too. The
  // answer is remembered while Engine::TreeVersion stays, so a caller may ask at every frame.
  static GameObject* FindByPath(const std::string& path);

  // The commands every program has: frames, seconds, touch, drag, click, find, state,
  // prefs, pause, resume, quit, load.
  static void RegisterCoreCommands();
};

// Builds a JSON object member by member in the order added, without the search for an
// existing name that operator[] and initializer lists make, nor their copies: for state
// fields made at every answer. Every name must differ.
class JsonMembers {
 public:
  explicit JsonMembers(size_t count) : _object(Automation::Json::object()) { Members().reserve(count); }
  template <class Value>
  JsonMembers& Add(const char* name, Value&& value) {
    Members().emplace_back(name, std::forward<Value>(value));
    return *this;
  }
  Automation::Json Take() { return std::move(_object); }

 private:
  Automation::Json::object_t& Members() { return _object.get_ref<Automation::Json::object_t&>(); }
  Automation::Json _object;
};

}  // namespace engine

/*
 * Feeds a stream of JSON lines to engine::Automation in order and writes an answer for each
 * command it runs. RunScript ends early on a line it cannot use or when a command asks the engine
 * to quit. The engine must exist and the commands must be registered before it is called.
 */
#include "app/headless_runner.h"

#include <string>

#include "platform/engine/application.h"
#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_text.h"

namespace app {

namespace {
// A malformed line is shown by its start only: a script line can be megabytes long.
constexpr size_t kEchoedPrefix = 80;

std::string Echo(const std::string& line) {
  // The cut counts bytes and can split a UTF-8 character, so cleaning comes after it.
  if (line.size() <= kEchoedPrefix) return engine::CleanUtf8(line);
  return engine::CleanUtf8(line.substr(0, kEchoedPrefix)) + "... (" + std::to_string(line.size()) + " bytes)";
}
}  // namespace

int RunScript(std::istream& script, std::ostream& out, std::ostream& err) {
  using Json = engine::Automation::Json;
  std::string line;
  int lineNo = 0;
  int status = 0;
  while (std::getline(script, line)) {
    // Skipped lines count too, so messages give the line's place in the script.
    ++lineNo;
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string why;
    Json cmd = engine::ParseJson<Json>(line, &why);
    if (cmd.is_discarded() || !cmd.is_object()) {
      std::string what = cmd.is_discarded() && why != "not valid JSON" ? " (" + why + ")" : "";
      err << "script line " << lineNo << ": not a JSON object" << what << ": " << Echo(line) << std::endl;
      return 2;
    }
    // Execute is called here only for the error text of an unusable command.
    if (!cmd.contains("do") || !cmd["do"].is_string() || !engine::Automation::HasCommand(cmd["do"].get<std::string>())) {
      Json result = engine::Automation::Execute(cmd);
      err << "script line " << lineNo << ": " << result.value("error", std::string("unknown command")) << std::endl;
      return 2;
    }
    // Answers may carry stored texts of any bytes: they are written as valid UTF-8 always.
    bool ok = false;
    std::string answer = engine::Automation::Answer(cmd, ok);
    out << answer << std::endl;
    // A failed command does not stop the script, and later successes leave the status at 1.
    if (!ok) status = 1;
    if (engine::Engine::Get().quitRequested()) break;
  }
  return status;
}

}  // namespace app

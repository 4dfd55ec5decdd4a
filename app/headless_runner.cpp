#include "app/headless_runner.h"

#include <string>

#include "platform/engine/application.h"
#include "platform/engine/automation.h"
#include "platform/engine/engine.h"

namespace app {

int RunScript(std::istream& script, std::ostream& out, std::ostream& err) {
  using Json = engine::Automation::Json;
  std::string line;
  int lineNo = 0;
  int status = 0;
  while (std::getline(script, line)) {
    ++lineNo;
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    Json cmd = Json::parse(line, nullptr, false);
    if (cmd.is_discarded() || !cmd.is_object()) {
      err << "script line " << lineNo << ": not a JSON object: " << line << std::endl;
      return 2;
    }
    Json result = engine::Automation::Execute(cmd);
    if (result.value("unknown", false)) {
      err << "script line " << lineNo << ": " << result.value("error", std::string("unknown command")) << std::endl;
      return 2;
    }
    out << result.dump() << std::endl;
    if (!result.value("ok", false)) status = 1;
    if (engine::Engine::Get().quitRequested()) break;
  }
  return status;
}

}  // namespace app

// One line of an automation script as the headless runner reads it: parsed with the depth
// bound and, when it is an object, run by Automation::Execute against the core commands of
// a headless engine. The answer is an object saying ok or why not, and writes as UTF-8.
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  engine::EngineOptions o;
  auto dir = std::filesystem::temp_directory_path() / "mb-fuzz-automation";
  std::filesystem::create_directories(dir);
  o.dataDir = dir.string();
  o.consoleLog = false;
  o.seed = 1;
  engine::Engine::Create(o);
  engine::Automation::RegisterCoreCommands();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Json = engine::Automation::Json;
  auto cmd = engine::ParseJson<Json>(fuzz::Text(data, size));
  if (cmd.is_discarded() || !cmd.is_object()) return 0;
  // Commands that end the run or wait a long time are not what is read here.
  if (cmd.contains("do") && cmd["do"].is_string()) {
    const auto name = cmd["do"].get<std::string>();
    if (name == "quit" || name == "frames" || name == "seconds" || name == "load") return 0;
  }
  Json result = engine::Automation::Execute(cmd);
  FUZZ_CHECK(result.is_object() && result.contains("ok") && result["ok"].is_boolean());
  if (!result["ok"].get<bool>()) FUZZ_CHECK(result.contains("error"));
  (void)engine::DumpJson(result);
  return 0;
}

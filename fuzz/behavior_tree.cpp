// A behaviour-tree document (an asset of shared variables and nested tasks, as the unit AI
// loads them) parsed with the depth bound and installed on a runner, then ticked: a broken
// document is refused (the tree installed before stays) and a taken one runs; never a crash.
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "platform/bt/behavior_tree.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json_text.h"

namespace {
bt::BehaviorTree* g_runner = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  engine::EngineOptions o;
  auto dir = std::filesystem::temp_directory_path() / "mb-fuzz-bt";
  std::filesystem::create_directories(dir);
  o.dataDir = dir.string();
  o.consoleLog = false;
  o.seed = 1;
  engine::Engine::Create(o);
  g_runner = engine::GameObject::Create("Runner")->AddComponent<bt::BehaviorTree>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto doc = engine::ParseJson<nlohmann::json>(fuzz::Text(data, size));
  if (doc.is_discarded()) return 0;
  bt::Task* before = g_runner->Root();
  bool taken = g_runner->SetBehavior(bt::TreeAsset::FromJson("Fuzz", std::move(doc)));
  // A refused document leaves the installed tree as it was.
  if (!taken) {
    FUZZ_CHECK(g_runner->Root() == before);
    return 0;
  }
  FUZZ_CHECK(g_runner->HasTree());
  for (int i = 0; i < 5; ++i) g_runner->Tick();
  g_runner->SendEvent("Fuzz");
  g_runner->Tick();
  return 0;
}

// A fresh engine per test on the virtual clock, with its own data folder and a log
// capture. Step(n) runs frames.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace testing_support {

// A folder under the system's temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return _path; }
  std::string str() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Recreates the engine on the same data folder, as a restart of the program would.
  void Restart();
  void Step(int frames = 1) { engine::Engine::Get().RunFrames(frames); }
  void RunSeconds(double s) { engine::Engine::Get().RunSeconds(s); }
  virtual engine::EngineOptions Options();

  TempDir dataDir;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace testing_support

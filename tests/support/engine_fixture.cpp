/*
 * Creates the engine and its log capture before a test and takes both down after it, while the
 * data folder, a fixture member, stays until the test object itself goes.
 */
#include "tests/support/engine_fixture.h"

#include <random>

namespace testing_support {

TempDir::TempDir() {
  std::random_device rd;
  _path = std::filesystem::temp_directory_path() / ("mb-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal without throwing; an exception leaving a
  // destructor would end the test process.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

engine::EngineOptions EngineTest::Options() {
  engine::EngineOptions o;
  o.dataDir = dataDir.str();
  o.consoleLog = false;
  o.seed = 1;
  return o;
}

void EngineTest::SetUp() {
  engine::Engine::Create(Options());
  log = std::make_unique<engine::LogCapture>();
}

void EngineTest::TearDown() {
  engine::Engine::Destroy();
  log.reset();
}

void EngineTest::Restart() {
  engine::Engine::Destroy();
  engine::Engine::Create(Options());
}

}  // namespace testing_support

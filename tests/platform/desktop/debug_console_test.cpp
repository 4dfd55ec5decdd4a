// The debug console without a window: its command line and its gate.
#include <gtest/gtest.h>

#include "platform/desktop/debug_console.h"
#include "platform/engine/automation.h"
#include "services/common/kx_const.h"
#include "tests/support/engine_fixture.h"

namespace {

// Drives the console object directly, with nothing drawn. One test feeds it command lines and
// checks both the returned answer and the history it keeps; the other builds it with a gate
// function and checks whether toggling can open it. The core commands are registered after the
// engine is set up, because the console's lines run as automation commands.
class DebugConsoleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Automation::RegisterCoreCommands();
  }
};

TEST_F(DebugConsoleTest, CommandLineRunsAutomationCommands) {
  struct Case {
    const char* line;
    const char* expect;  // found in the result
  };
  const Case cases[] = {
      {"{\"do\":\"frames\",\"n\":2}", "\"ok\":true,\"frame\":2"},
      {"  state  ", "\"do\":\"state\",\"ok\":true"},
      {"fly", "unknown command"},
      {"{\"do\":", "not a JSON command"},
      {"{\"n\":1}", "a command is an object"},
  };
  engine::DebugConsole console;
  for (const Case& c : cases) {
    std::string result = console.RunCommand(c.line);
    EXPECT_NE(result.find(c.expect), std::string::npos) << c.line << " -> " << result;
    EXPECT_EQ(console.history().back(), result) << c.line;
  }
  EXPECT_EQ(console.RunCommand("   "), "");
  // Each command line leaves two entries, its result being the last, so five lines give ten. The
  // blank line above adds none.
  EXPECT_EQ(console.history().size(), 2 * std::size(cases));
}

TEST_F(DebugConsoleTest, ShowsOnlyWhereTheServiceSwitchesAllowDebugTools) {
  struct Case {
    bool disableAll, disableInGame, shown;
  };
  const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
  for (const Case& c : cases) {
    KXCONST::DisableAllDebugMode = c.disableAll;
    KXCONST::DisableInGameDebug = c.disableInGame;
    engine::DebugConsole console([] { return KXCONST::ShowInGameDebug(); });
    console.Toggle();
    EXPECT_EQ(console.visible(), c.shown) << c.disableAll << c.disableInGame;
  }
  // The switches are shared by the whole process and outlive this test, so they must not keep the
  // last case's values.
  KXCONST::Reset();
}

}  // namespace

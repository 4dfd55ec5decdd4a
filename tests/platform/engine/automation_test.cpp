// The core automation commands' counts: a frame or time count that does not fit is an
// error and runs nothing, never a wrapped number that silently does something else.
#include <gtest/gtest.h>

#include "platform/engine/automation.h"
#include "platform/engine/time.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using Json = Automation::Json;

class CoreCommandsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Automation::RegisterCoreCommands();
  }
};

TEST_F(CoreCommandsTest, CountsThatDoNotFitAreErrors) {
  const Json refused[] = {
      Json::parse(R"({"do":"frames","n":1e12})"),
      Json::parse(R"({"do":"frames","n":4294967297})"),
      Json::parse(R"({"do":"frames","n":-1})"),
      Json::parse(R"({"do":"frames","n":2.5})"),
      Json::parse(R"({"do":"frames"})"),
      Json::parse(R"({"do":"seconds","s":1e12})"),
      Json::parse(R"({"do":"seconds","s":1e300})"),
      Json::parse(R"({"do":"seconds","s":-1})"),
      Json::parse(R"({"do":"drag","from":[0,0],"to":[10,10],"frames":1e12})"),
      Json::parse(R"({"do":"drag","from":[0,0],"to":[10,10],"frames":-3})"),
      Json::parse(R"({"do":"drag","from":[1e300,0],"to":[10,10]})"),
      Json::parse(R"({"do":"touch","phase":"down","x":0,"y":-1e300})"),
  };
  for (const Json& c : refused) {
    Json r = Automation::Execute(c);
    EXPECT_FALSE(r["ok"].get<bool>()) << c.dump();
    EXPECT_TRUE(r["error"].is_string()) << c.dump();
  }
  EXPECT_EQ(Time::frameCount(), 0) << "a refused count runs nothing";
}

TEST_F(CoreCommandsTest, CountsThatFitRun) {
  EXPECT_TRUE(Automation::Execute(Json::parse(R"({"do":"frames","n":3})"))["ok"].get<bool>());
  EXPECT_TRUE(Automation::Execute(Json::parse(R"({"do":"frames","n":2.0})"))["ok"].get<bool>());
  EXPECT_EQ(Time::frameCount(), 5);
  EXPECT_TRUE(Automation::Execute(Json::parse(R"({"do":"drag","from":[0,0],"to":[1,1],"frames":2})"))["ok"].get<bool>());
  EXPECT_EQ(Time::frameCount(), 5 + 4);  // press, two moves, release
}

}  // namespace

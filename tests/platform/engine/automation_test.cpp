// The core automation commands' counts: a frame or time count that does not fit is an
// error and runs nothing, never a wrapped number that silently does something else.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/automation.h"
#include "platform/engine/json_text.h"
#include "platform/engine/time.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using Json = Automation::Json;

// Checks the automation layer from several sides: which counts the commands refuse, how answers
// become text, when state fields are made again, and how objects are found by path. Commands go in
// as JSON and come back either as a built value from Execute or as text from Answer, and the two
// must agree. Several tests ask the same question twice around a change, because remembered
// answers may be reused only while nothing they depend on has moved. Commands and state fields
// must be registered before they are asked for.
class CoreCommandsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Automation::RegisterCoreCommands();
  }
};

TEST_F(CoreCommandsTest, CountsThatDoNotFitAreErrors) {
  // 4294967297 is 2^32 + 1 and would wrap to a harmless looking 1 in 32 bits. A count of 2.5 is
  // refused for its fraction, while 2.0 is accepted in the next test. The 1e300 coordinates are
  // finite as doubles but too large for a float.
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
  // One check after the loop is enough, since a frame run by any of the refused commands would
  // still show in the count.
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

namespace {

// The answer text with its wall-clock member left out (the only member two answers a
// moment apart may not share).
std::string WithoutRealtime(std::string text) {
  size_t at = text.find("\"realtime\":");
  if (at == std::string::npos) return text;
  size_t end = text.find(',', at);
  // The count includes the comma after the value, so what is left is still well-formed. Stopping
  // at the first comma works because the value is a plain number.
  return text.erase(at, end - at + 1);
}

TEST(AutomationTextTest, WritesEveryValueAsTheLibraryDumpsIt) {
  // An array and not a pointer, because the text has a zero byte inside. Its size less the
  // terminator keeps all 11 characters, where a C string would end after the first 7.
  static constexpr char kControls[] = "\x01\x1f\x7f nul\0end";
  const Json cases[] = {
      Json(nullptr), Json(true), Json(false), Json(0), Json(-1), Json(std::numeric_limits<int64_t>::min()),
      Json(std::numeric_limits<uint64_t>::max()), Json(0.0), Json(-0.0), Json(0.1), Json(1.0), Json(1e300),
      Json(1e-7), Json(123456789012345678.0), Json(static_cast<double>(0.3f)), Json(std::nan("")),
      Json(std::numeric_limits<double>::infinity()), Json(1.0000000000000013), Json(""),
      Json("plain text"), Json("quote \" backslash \\ slash /"), Json("tab\t line\n cr\r bs\b ff\f"),
      Json(std::string(kControls, sizeof kControls - 1)), Json("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"),
      Json("bad \xff byte"), Json("cut \xe2\x82"), Json("overlong \xc0\x80"), Json("surrogate \xed\xa0\x80"),
      Json::array(), Json::object(), Json::array({1, "two", nullptr, Json::array({3.5}), Json::object()}),
      Json{{"a", 1}, {"key \"q\"\n", {{"nested", Json::array({true, false})}}}, {"bad \xfe", "v"}},
      Json::binary({1, 2, 3}),
  };
  for (const Json& value : cases) {
    std::string text = "prefix";
    Automation::AppendText(text, value);
    // The prefix must survive, as AppendText adds to the string it is given. Comparing text and
    // not values also keeps -0.0 apart from 0.0 and lets NaN be compared.
    EXPECT_EQ(text, "prefix" + DumpJson(value)) << DumpJson(value);
  }
}

class StateAnswerTest : public CoreCommandsTest {
 protected:
  // The providers capture locals of the test body by reference, and those are gone by now. The
  // fields must be dropped before another test asks for the state and calls them. The list covers
  // all the tests, so some names were not registered in the one that just ran.
  void TearDown() override {
    for (const char* name : {"testA", "testB", "testC", "testThrows", "testBytes", "testVersioned"})
      Automation::UnregisterStateField(name);
    CoreCommandsTest::TearDown();
  }
};

TEST_F(StateAnswerTest, TheWrittenAnswerIsTheBuiltOnesText) {
  int groupCalls = 0;
  Automation::RegisterStateFields({"testA", "testB", "testC"}, [&groupCalls] {
    ++groupCalls;
    // One provider serves three fields, but returns them in another order and leaves out testC,
    // which must then show as null.
    return Json{{"testB", Json::array({1.5, "x\ty"})}, {"testA", "caf\xc3\xa9"}};
  });
  Automation::RegisterStateField("testThrows", []() -> Json { throw std::runtime_error("no such thing"); });
  Automation::RegisterStateField("testBytes", [] { return Json("bad \xff"); });
  const std::string written = Automation::Answer({{"do", "state"}});
  const std::string built = DumpJson(Automation::Execute({{"do", "state"}}));
  EXPECT_EQ(WithoutRealtime(written), WithoutRealtime(built));
  // Two answers were made, one by Answer and one by Execute, so two calls; asking once for each
  // field would give six.
  EXPECT_EQ(groupCalls, 2) << "the fields of one provider are made once per answer";
  Json parsed = Json::parse(written);
  EXPECT_EQ(parsed["testC"], nullptr);
  // A provider that throws spoils only its own field: the message stands in its place and the rest
  // of the answer still parses.
  EXPECT_EQ(parsed["testThrows"], (Json{{"error", "no such thing"}}));
  // Any other command is answered as Execute answers it.
  EXPECT_EQ(Automation::Answer({{"do", "frames"}, {"n", 1}}), DumpJson(Json{{"do", "frames"}, {"ok", true}, {"frame", 1}}));
}

TEST_F(StateAnswerTest, AVersionedFieldIsMadeAgainOnlyAfterItsVersionMoved) {
  uint64_t version = 1;
  int value = 10, calls = 0;
  Automation::RegisterStateField(
      "testVersioned",
      [&] {
        ++calls;
        return Json{{"value", value}};
      },
      [&] { return version; });
  auto shown = [] { return Json::parse(Automation::Answer({{"do", "state"}}))["testVersioned"]["value"]; };
  EXPECT_EQ(shown(), 10);
  EXPECT_EQ(shown(), 10);
  // The second answer reused the first one's value, as the version was still 1.
  EXPECT_EQ(calls, 1);
  value = 11;
  // The version is the only sign of a change the field gives. Without this step the next answer
  // would still show 10.
  ++version;  // the owner's change
  EXPECT_EQ(shown(), 11) << "a change shows in the next answer";
  EXPECT_EQ(Automation::State()["testVersioned"]["value"], 11);
  // State after Answer made no third call, so both read the same remembered value.
  EXPECT_EQ(calls, 2);
}

TEST_F(StateAnswerTest, AVersionedFieldThatFailedIsAskedAgain) {
  bool fail = true;
  Automation::RegisterStateField(
      "testVersioned",
      [&]() -> Json {
        if (fail) throw std::runtime_error("not yet");
        return 1;
      },
      [] { return uint64_t{7}; });
  EXPECT_EQ(Automation::State()["testVersioned"], (Json{{"error", "not yet"}}));
  fail = false;
  EXPECT_EQ(Automation::State()["testVersioned"], 1);
}

}  // namespace

namespace {
using namespace engine;
using Json = Automation::Json;

class PathSearchTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::RegisterScene("One", [](Scene&) { GameObject::Create("Keeper"); });
  }
};

// A remembered answer must follow every change a search by path reads.
TEST_F(PathSearchTest, ARememberedAnswerFollowsTheTree) {
  auto* root = GameObject::Create("Root");
  auto* other = GameObject::Create("Other");
  auto* child = GameObject::Create("Child", root->transform());
  EXPECT_EQ(Automation::FindByPath("Root/Child"), child);
  // The same question again, so that a remembered answer is read and is there to go stale in the
  // steps below.
  EXPECT_EQ(Automation::FindByPath("Root/Child"), child);
  EXPECT_EQ(Automation::FindByPath("Root/Gone"), nullptr);
  child->SetActive(false);
  EXPECT_EQ(Automation::FindByPath("Root/Child"), child) << "inactive objects are found too";

  child->SetName("Renamed");
  EXPECT_EQ(Automation::FindByPath("Root/Child"), nullptr);
  EXPECT_EQ(Automation::FindByPath("Root/Renamed"), child);
  child->transform()->SetParent(other->transform());
  EXPECT_EQ(Automation::FindByPath("Root/Renamed"), nullptr);
  EXPECT_EQ(Automation::FindByPath("Other/Renamed"), child);
  auto* first = GameObject::Create("Renamed", other->transform());
  // A new child goes last, behind the older one of the same name; index 0 puts it in front, which
  // must change the answer.
  first->transform()->SetSiblingIndex(0);
  EXPECT_EQ(Automation::FindByPath("Other/Renamed"), first) << "the first of two siblings of one name";
  Destroy(first);
  // Asked before the frame ends: the destroyed object must already be passed over. The next
  // question, after Step, checks that its removal changes nothing.
  EXPECT_EQ(Automation::FindByPath("Other/Renamed"), child);
  Step();
  EXPECT_EQ(Automation::FindByPath("Other/Renamed"), child);

  ASSERT_TRUE(SceneManager::LoadScene("One", LoadSceneMode::Additive));
  // A path may start with the name of a scene instead of a root object.
  GameObject* keeper = Automation::FindByPath("One/Keeper");
  ASSERT_NE(keeper, nullptr);
  // This miss is asked for before the move, so that the same path must change from null to the
  // object afterwards.
  EXPECT_EQ(Automation::FindByPath("DontDestroyOnLoad/Keeper"), nullptr);
  DontDestroyOnLoad(keeper);
  EXPECT_EQ(Automation::FindByPath("One/Keeper"), nullptr) << "moved to the persistent scene";
  EXPECT_EQ(Automation::FindByPath("DontDestroyOnLoad/Keeper"), keeper);
}

TEST_F(PathSearchTest, AnAnswerSaysWhetherItIsOk) {
  Automation::RegisterCoreCommands();
  // The handler returns a member named ok between two others, to show that it replaces the head's
  // ok in place and does not appear twice.
  Automation::RegisterCommand("testFields", [](const Json&) { return Json{{"b", 1}, {"ok", "theirs"}, {"a", 2}}; });
  struct Case {
    Json command;
    bool ok;
  };
  const Case cases[] = {
      {{{"do", "frames"}, {"n", 1}}, true},
      {{{"do", "frames"}, {"n", -1}}, false},
      {{{"do", "nothing"}}, false},
      {Json::array(), false},
      {{{"do", "state"}}, true},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of what is expected, so the check passes only if Answer really sets
    // it.
    bool ok = !c.ok;
    std::string answer = Automation::Answer(c.command, ok);
    EXPECT_EQ(ok, c.ok) << answer;
  }
  // A handler's fields follow the head in their order; one named like a member of the head
  // takes that member's place.
  EXPECT_EQ(DumpJson(Automation::Execute({{"do", "testFields"}})), R"({"do":"testFields","ok":"theirs","b":1,"a":2})");
}

}  // namespace

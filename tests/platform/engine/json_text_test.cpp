// JSON text from outside: the depth bound (brackets inside strings do not count), UTF-8
// cleaning, answers written safely, and the one member reader of settings documents.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/json_member.h"
#include "platform/engine/json_text.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;

TEST(JsonTextTest, DepthBound) {
  struct Case {
    std::string text;
    bool within;
  };
  const Case cases[] = {
      {"{}", true},
      {std::string(100, '[') + std::string(100, ']'), true},
      {std::string(101, '[') + std::string(101, ']'), false},
      {std::string(100000, '['), false},  // unclosed: still refused before any parse
      {"[\"" + std::string(500, '[') + "\"]", true},        // brackets in a string
      {"[\"\\\"" + std::string(500, '{') + "\"]", true},    // after an escaped quote
      {"]]]]" + std::string(100, '['), true},               // stray closers never go below zero
  };
  for (const auto& c : cases) EXPECT_EQ(JsonDepthWithin(c.text), c.within) << c.text.substr(0, 40);
  std::string why;
  EXPECT_TRUE(ParseJson(std::string(101, '[') + std::string(101, ']'), &why).is_discarded());
  EXPECT_EQ(why, "nested deeper than 100 levels");
  EXPECT_TRUE(ParseJson("{\"a\":", &why).is_discarded());
  EXPECT_EQ(why, "not valid JSON");
  EXPECT_EQ(ParseJson<nlohmann::ordered_json>(R"({"b":1,"a":2})").begin().key(), "b");
}

TEST(JsonTextTest, Utf8Cleaning) {
  struct Case {
    std::string text, clean;
  };
  const std::string r = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xF0\x9F\x8E\xAE", "caf\xC3\xA9 \xF0\x9F\x8E\xAE"},
      {"\xff", r},
      {"a\xC3", "a" + r},                 // cut short
      {"\xC0\xAF", r + r},                 // overlong
      {"\xED\xA0\x80", r + r + r},         // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r}, // past U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CleanUtf8(c.text), c.clean);
    EXPECT_EQ(IsValidUtf8(c.text), c.text == c.clean);
  }
  nlohmann::json j = {{"k", "\xff"}};
  EXPECT_EQ(DumpJson(j), "{\"k\":\"" + r + "\"}");
}

struct Settings {
  int count = 3;
  bool on = false;
  double seconds = 1.5;
  float scale = 1;
  std::string name = "n";
  std::vector<int> list{1};
  enum class Kind { A, B } kind = Kind::A;
};

class JsonMemberTest : public testing_support::EngineTest {};

TEST_F(JsonMemberTest, WrongMembersKeepTheirDefaultAndTheRestLoads) {
  auto j = nlohmann::json::parse(R"({"count": 1e12, "on": 1, "seconds": "soon", "scale": 1e300,
      "name": 5, "list": [1, "x"], "kind": 2.5})");
  Settings s;
  EXPECT_FALSE(ReadMember(j, "count", s.count, "Doc"));
  EXPECT_FALSE(ReadMember(j, "on", s.on, "Doc"));
  EXPECT_FALSE(ReadMember(j, "seconds", s.seconds, "Doc"));
  EXPECT_FALSE(ReadMember(j, "scale", s.scale, "Doc"));
  EXPECT_FALSE(ReadMember(j, "name", s.name, "Doc"));
  EXPECT_FALSE(ReadMember(j, "list", s.list, "Doc"));
  EXPECT_FALSE(ReadMember(j, "kind", s.kind, "Doc"));
  for (const char* name : {"count", "on", "seconds", "scale", "name", "list", "kind"})
    EXPECT_TRUE(log->Contains(std::string("Doc: member ") + name + " has the wrong type; kept its default")) << name;
  Settings defaults;
  EXPECT_EQ(s.count, defaults.count);
  EXPECT_EQ(s.seconds, defaults.seconds);
  EXPECT_EQ(s.name, defaults.name);
  EXPECT_EQ(s.list, defaults.list);

  auto good = nlohmann::json::parse(R"({"count": 4.0, "on": true, "seconds": 2, "name": "x", "list": [], "kind": 1,
      "missing": null})");
  EXPECT_TRUE(ReadMember(good, "count", s.count, "Doc"));
  EXPECT_TRUE(ReadMember(good, "on", s.on, "Doc"));
  EXPECT_TRUE(ReadMember(good, "seconds", s.seconds, "Doc"));
  EXPECT_TRUE(ReadMember(good, "name", s.name, "Doc"));
  EXPECT_TRUE(ReadMember(good, "list", s.list, "Doc"));
  EXPECT_TRUE(ReadMember(good, "kind", s.kind, "Doc"));
  EXPECT_FALSE(ReadMember(good, "missing", s.scale, "Doc"));
  EXPECT_FALSE(ReadMember(good, "absent", s.scale, "Doc"));
  EXPECT_EQ(s.count, 4);
  EXPECT_EQ(s.kind, Settings::Kind::B);
  EXPECT_FALSE(log->Contains("member missing")) << "null and absent are quiet";
}

}  // namespace

// JSON text from outside: the depth bound (brackets inside strings do not count), UTF-8
// cleaning, answers written safely, the one member reader of settings documents, and the
// plain-text reader, which must give the library's very document (types included) or
// leave the text to the library.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/json_member.h"
#include "platform/engine/json_text.h"
#include "platform/engine/plain_json_reader.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;

// Checks JSON handling mostly by giving the same text to the engine's code and to nlohmann's
// parser and comparing the resulting trees. SameDocument does the comparison, and
// ExpectReadAsTheLibrary puts one text first through PlainJsonReader and then through ParseJson,
// which has to agree with the library whether or not the reader took the text. Fixed tables cover
// the edges, while the shipped assets and seeded random documents cover ordinary input. The
// ReadMember test runs on the engine fixture because it looks for its warnings in the log.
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
  // This text is well formed apart from its 101 levels, so the reason must name the depth. The
  // next one is shallow but cut off, and gets the other reason.
  EXPECT_TRUE(ParseJson(std::string(101, '[') + std::string(101, ']'), &why).is_discarded());
  EXPECT_EQ(why, "nested deeper than 100 levels");
  EXPECT_TRUE(ParseJson("{\"a\":", &why).is_discarded());
  EXPECT_EQ(why, "not valid JSON");
  // ordered_json keeps the order of the text, so "b" comes first; the default nlohmann::json sorts
  // its names and would give "a".
  EXPECT_EQ(ParseJson<nlohmann::ordered_json>(R"({"b":1,"a":2})").begin().key(), "b");
}

// Equal as the library's documents, node by node and type by type (the library's own
// operator== takes 1, 1u and 1.0 as equal).
template <class Json>
::testing::AssertionResult SameDocument(const Json& a, const Json& b, const std::string& at = "") {
  if (a.type() != b.type())
    return ::testing::AssertionFailure() << at << ": " << a.type_name() << " against " << b.type_name();
  if (a.is_object() || a.is_array()) {
    // The loop below tests only ia against its end, so equal sizes are what keep ib in range.
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end(); ++ia, ++ib) {
      // Builds a path for the failure message: the 1 in {"a":[1]} is reported at "/a/[]". Array
      // elements carry no index.
      std::string where = at + "/" + (a.is_object() ? ia.key() : "[]");
      // Names are compared in iteration order, so two ordered_json objects with the same members
      // in a different order count as different.
      if (a.is_object() && ia.key() != ib.key()) return ::testing::AssertionFailure() << where << ": names differ";
      if (auto r = SameDocument(*ia, *ib, where); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_number_float()) {
    const double x = a.template get<double>(), y = b.template get<double>();
    // Compares the bits, because == would let 0.0 pass for -0.0.
    if (std::memcmp(&x, &y, sizeof x) != 0) return ::testing::AssertionFailure() << at << ": " << x << " against " << y;
    return ::testing::AssertionSuccess();
  }
  if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
  return ::testing::AssertionSuccess();
}

// What the reader does with a text: the library's document, or a refusal (the library reads
// it then). A text the reader takes must be one the library reads the same.
template <class Json>
void ExpectReadAsTheLibrary(const std::string& text, bool plain) {
  Json mine;
  const bool read = PlainJsonReader<Json>(text, MaxJsonDepth).Read(mine);
  EXPECT_EQ(read, plain) << text.substr(0, 80);
  // The last argument turns exceptions off: a text the library refuses comes back as a discarded
  // value.
  Json library = Json::parse(text, nullptr, false);
  if (read) {
    ASSERT_FALSE(library.is_discarded()) << text.substr(0, 80);
    EXPECT_TRUE(SameDocument(mine, library)) << text.substr(0, 80);
  }
  // Through ParseJson, plain or not, the document is the library's (or discarded as its is).
  Json parsed = ParseJson<Json>(text);
  // ParseJson may discard more than the library does, but only for depth: 101 nested arrays are
  // fine for the library and still have to be discarded here.
  EXPECT_EQ(parsed.is_discarded(), library.is_discarded() || !JsonDepthWithin(text)) << text.substr(0, 80);
  if (!parsed.is_discarded()) EXPECT_TRUE(SameDocument(parsed, library)) << text.substr(0, 80);
}

TEST(PlainJsonReaderTest, ReadsPlainTextAsTheLibraryAndLeavesTheRestToIt) {
  struct Case {
    std::string text;
    bool plain;
  };
  // A false covers two kinds of text: those the library refuses too, such as [01], and valid ones
  // the reader leaves to it, such as a 19-digit integer or a string with an escape. Changing what
  // the reader accepts means changing the flag here; the comparison with the library holds either
  // way.
  const Case cases[] = {
      {R"({"b":1,"a":[true,false,null],"c":{"d":"text with spaces","e":{}},"f":[]})", true},
      {" \t\n\r{ \n\"a\" : 1 , \"b\" :[ 1 ,2 ] }\r\n ", true},
      {"\t[1, 2]\n", true},
      {"[1,\f2]", false},  // not JSON's white space
      {"[0, -0, 7, -7, 123456789012345678, -123456789012345678]", true},
      {"[1234567890123456789]", false},  // 19 digits: the library's range rules
      {"[18446744073709551615]", false},
      {"[0.5, -0.0, 1.0, 1e5, 1E-5, 2.5e+3, 0.1, 3.14159265358979, -1.7976931348623157e308]", true},
      {"[1e400]", false},  // an overflow: the library refuses it
      {"[01]", false},
      {"[1.]", false},
      {"[.5]", false},
      {"[-]", false},
      {"[1e]", false},
      {"[+1]", false},
      {"[0x10]", false},
      {"7", true},
      {"\"top\"", true},
      {"\"\"", true},
      {"true", true},
      {"null", true},
      {"", false},
      {"   ", false},
      {"{", false},
      {"{\"a\":1,}", false},
      {"[1,]", false},
      {"[1 2]", false},
      {"{\"a\" 1}", false},
      {"{1:2}", false},
      {"[tru]", false},
      {"[nul]", false},
      {"[truex]", false},
      {"{} {}", false},
      {"{}x", false},
      {"{\"a\":1,\"a\":2}", false},  // a name twice: the library's rule
      {"[\"tab\tinside\"]", false},
      {"[\"escaped \\\" quote\"]", false},
      {"[\"\\u00e9\"]", false},
      {"[\"caf\xc3\xa9\"]", false},  // UTF-8: the library checks it
      {"[\"\xff\"]", false},
      {"\xef\xbb\xbf{}", false},  // a byte-order mark
      {"// comment\n{}", false},
      {"[\"unclosed]", false},
      {std::string(100, '[') + std::string(100, ']'), true},
      {std::string(101, '[') + std::string(101, ']'), false},
      {std::string(100, '{'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    // Runs both document types, since one sorts its members and the other keeps the order of the
    // text.
    ExpectReadAsTheLibrary<nlohmann::json>(c.text, c.plain);
    ExpectReadAsTheLibrary<nlohmann::ordered_json>(c.text, c.plain);
  }
}

TEST(PlainJsonReaderTest, TheShippedAssetsReadAsTheLibraryReadsThem) {
  int read = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(MB_SOURCE_DIR) + "/assets")) {
    if (entry.path().extension() != ".json") continue;
    // Binary mode hands the reader the bytes as they are on disk, without any line-end
    // translation.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    SCOPED_TRACE(entry.path().string());
    nlohmann::ordered_json mine;
    // A file the reader declines is passed over, not failed. The count checked at the end keeps
    // the test from passing when nothing was read.
    if (!PlainJsonReader<nlohmann::ordered_json>(text.str(), MaxJsonDepth).Read(mine)) continue;
    ++read;
    EXPECT_TRUE(SameDocument(mine, nlohmann::ordered_json::parse(text.str())));
  }
  EXPECT_GE(read, 5) << "the shipped settings are plain text";
}

// Random documents of every kind of value, written compactly and with spaces.
TEST(PlainJsonReaderTest, RandomDocumentsReadAsTheLibraryReadsThem) {
  // The fixed seed repeats the same documents on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  std::function<nlohmann::ordered_json(int)> make = [&](int depth) -> nlohmann::ordered_json {
    // Past depth 4 only cases 0 to 5 remain, which are all scalars. That ends the recursion after
    // at most five nested containers, far below MaxJsonDepth.
    switch (std::uniform_int_distribution<int>(0, depth > 4 ? 5 : 7)(rng)) {
      // At most 13 digits, well within the 18 that the reader takes.
      case 0: return std::uniform_int_distribution<int64_t>(-1000000000000LL, 1000000000000LL)(rng);
      case 1: return static_cast<uint64_t>(rng());
      // The magnitude stays at or below about 1e36, so the value is finite; the library would
      // write a non-finite number as null.
      case 2: return std::uniform_real_distribution<double>(-1e6, 1e6)(rng) * std::pow(10.0, std::uniform_int_distribution<int>(-30, 30)(rng));
      // Repeats one lower-case letter, so the text never needs an escape or a non-ASCII byte,
      // which the reader would decline.
      case 3: return std::string(std::uniform_int_distribution<size_t>(0, 12)(rng), static_cast<char>('a' + rng() % 26));
      case 4: return rng() % 2 == 0;
      case 5: return nullptr;
      case 6: {
        nlohmann::ordered_json a = nlohmann::ordered_json::array();
        for (int i = std::uniform_int_distribution<int>(0, 5)(rng); i > 0; --i) a.push_back(make(depth + 1));
        return a;
      }
      default: {
        nlohmann::ordered_json o = nlohmann::ordered_json::object();
        // Assigning by name overwrites a repeated key, so the text never holds a name twice, which
        // the reader would decline.
        for (int i = std::uniform_int_distribution<int>(0, 5)(rng); i > 0; --i) o["k" + std::to_string(rng() % 1000)] = make(depth + 1);
        return o;
      }
    }
  };
  for (int i = 0; i < 300; ++i) {
    const nlohmann::ordered_json doc = make(0);
    // -1 writes everything on one line; 2 adds line breaks and indentation.
    for (int indent : {-1, 2}) {
      const std::string text = doc.dump(indent);
      SCOPED_TRACE(text.substr(0, 80));
      nlohmann::ordered_json mine;
      ASSERT_TRUE(PlainJsonReader<nlohmann::ordered_json>(text, MaxJsonDepth).Read(mine));
      // Compared with the library's parse of the text and not with doc, because a positive int64_t
      // in doc is read back as an unsigned number and the types would differ.
      EXPECT_TRUE(SameDocument(mine, nlohmann::ordered_json::parse(text)));
      nlohmann::json unordered;
      ASSERT_TRUE(PlainJsonReader<nlohmann::json>(text, MaxJsonDepth).Read(unordered));
      EXPECT_TRUE(SameDocument(unordered, nlohmann::json::parse(text)));
    }
  }
}

TEST(JsonTextTest, Utf8Cleaning) {
  struct Case {
    std::string text, clean;
  };
  // U+FFFD, the replacement character, as its three UTF-8 bytes.
  const std::string r = "\xEF\xBF\xBD";
  // The number of replacements matters as well as their place: the surrogate's three bytes give
  // three, and the four bytes past the range give four. The last case passes its length, since a
  // plain literal would stop at the zero byte.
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
  // The library's own dump() throws on such a byte by default; DumpJson has to write the
  // replacement instead.
  nlohmann::json j = {{"k", "\xff"}};
  EXPECT_EQ(DumpJson(j), "{\"k\":\"" + r + "\"}");
}

// The initial values are the defaults that a refused read has to leave in place.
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
  // Some values have the right JSON kind but don't fit: 1e12 is beyond a 32-bit int, 1e300 is
  // beyond float, and 2.5 is not a whole enum value. In the list the second element alone is
  // wrong, yet the whole member is refused and stays {1}.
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

  // The kind may differ where the value fits: 4.0 is whole and goes into an int, 2 goes into a
  // double, and 1 becomes Kind::B. An empty list is a proper value and is accepted.
  auto good = nlohmann::json::parse(R"({"count": 4.0, "on": true, "seconds": 2, "name": "x", "list": [], "kind": 1,
      "missing": null})");
  EXPECT_TRUE(ReadMember(good, "count", s.count, "Doc"));
  EXPECT_TRUE(ReadMember(good, "on", s.on, "Doc"));
  EXPECT_TRUE(ReadMember(good, "seconds", s.seconds, "Doc"));
  EXPECT_TRUE(ReadMember(good, "name", s.name, "Doc"));
  EXPECT_TRUE(ReadMember(good, "list", s.list, "Doc"));
  EXPECT_TRUE(ReadMember(good, "kind", s.kind, "Doc"));
  // Null and absent members return false just as a wrong type does, so a caller can't tell them
  // apart by the result; only the log differs.
  EXPECT_FALSE(ReadMember(good, "missing", s.scale, "Doc"));
  EXPECT_FALSE(ReadMember(good, "absent", s.scale, "Doc"));
  EXPECT_EQ(s.count, 4);
  EXPECT_EQ(s.kind, Settings::Kind::B);
  EXPECT_FALSE(log->Contains("member missing")) << "null and absent are quiet";
}

}  // namespace

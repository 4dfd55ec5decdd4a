/*
 * Checks how sheet assets turn JSON text into typed rows, and that the engine's JSON reader agrees
 * with the nlohmann library. An asset is created from text or a resource path, may take
 * replacement data, and is then initialised, after which GetSheet() returns rows. Replacement is
 * accepted only before initialisation, and a refused one leaves the shipped rows in use. A bad
 * cell or missing sheet gives a default or no rows along with a log line.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/json_text.h"
#include "platform/engine/resources.h"
#include "platform/sheets/sheet_asset.h"
#include "tests/support/engine_fixture.h"

using engine::SheetAsset;
using engine::SheetRow;

namespace {

// GetSheet<Row>() gets its rows through FromRow. The braces there fill the members by position, so
// the order of the fields and of the three reads must change together.
struct Row {
  int32_t Lv = 0;
  int64_t Big = 0;
  std::string Name;
  static Row FromRow(const SheetRow& r) { return {r.GetInt("Lv"), r.GetLong("Big"), r.GetText("Name")}; }
};

// The rows are deliberately not sorted by Lv, so a test that finds "b" first proves that sheet
// order is kept. "Other" shows that a sheet without rows is valid.
const char* kShipped = R"({"Level":[{"Lv":2,"Name":"b"},{"Lv":1,"Name":"a"}],"Other":[]})";

class SheetAssetTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(SheetAssetTest, ReadsTypedRowsInSheetOrder) {
  // 5000000000 is beyond the 32-bit range and would be damaged by a narrower read.
  auto asset = SheetAsset::FromText("T", R"({"S":[{"Lv":3,"Big":5000000000,"Name":"x"},
      {"Lv":"7","Big":"12","Name":42},{"Name":"missing"}]})");
  ASSERT_TRUE(asset->Initialise());
  auto rows = asset->GetSheet<Row>("S");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Lv, 3);
  EXPECT_EQ(rows[0].Big, 5000000000LL);
  EXPECT_EQ(rows[1].Lv, 7);      // integer written as text
  EXPECT_EQ(rows[1].Name, "42");  // text written as a number
  EXPECT_EQ(rows[2].Lv, 0);      // absent cell
  EXPECT_EQ(rows[2].Name, "missing");
}

TEST_F(SheetAssetTest, BadCellGivesDefaultAndWarning) {
  auto asset = SheetAsset::FromText("T", R"({"S":[{"Lv":"seven"}]})");
  asset->Initialise();
  // Only the cell is given up: its row still exists and holds the default.
  EXPECT_EQ(asset->GetSheet<Row>("S")[0].Lv, 0);
  EXPECT_TRUE(log->Contains("column \"Lv\" is not an integer"));
}

TEST_F(SheetAssetTest, IntegerCellsNeverWrapOrTakeTwoSigns) {
  struct Case {
    const char* cell;
    int64_t big;  // 0 is the default of a refused cell
  };
  // 18446744073709551615 is 2^64 - 1 and would turn into -1 if it were cast to a signed 64-bit
  // integer. "+-5" and "--5" guard against skipping one sign and letting the number parser accept
  // another. A whole number written as 4.0 is taken, but 2.5 is refused rather than cut to 2.
  const Case cases[] = {
      {"18446744073709551615", 0}, {"\"18446744073709551615\"", 0}, {"\"+-5\"", 0}, {"\"--5\"", 0},
      {"\"\"", 0},  {"1e300", 0}, {"2.5", 0}, {"\"5x\"", 0}, {"\" -5 \"", -5}, {"\"+5\"", 5},
      {"9223372036854775807", 9223372036854775807LL}, {"4.0", 4},
  };
  for (const auto& c : cases) {
    // The cell is pasted in as raw JSON, so entries with their own quotes test text cells and the
    // others test numbers.
    auto asset = SheetAsset::FromText("T", std::string(R"({"S":[{"Big":)") + c.cell + "}]}");
    ASSERT_TRUE(asset->Initialise());
    EXPECT_EQ(asset->GetSheet<Row>("S")[0].Big, c.big) << c.cell;
  }
  auto asset = SheetAsset::FromText("T", R"({"S":[{"Name":18446744073709551615}]})");
  asset->Initialise();
  // Read as text, the same large number has no signed limit and keeps all its digits.
  EXPECT_EQ(asset->GetSheet<Row>("S")[0].Name, "18446744073709551615");
}

TEST_F(SheetAssetTest, MissingSheetGivesNoRows) {
  auto asset = SheetAsset::FromText("T", kShipped);
  asset->Initialise();
  EXPECT_TRUE(asset->GetSheet<Row>("Nope").empty());
  EXPECT_TRUE(log->Contains("has no sheet \"Nope\""));
}

TEST_F(SheetAssetTest, ReplacementBeforeInitialisationIsRead) {
  auto asset = SheetAsset::FromText("T", kShipped);
  EXPECT_TRUE(asset->SetDataText(R"({"Level":[{"Lv":9,"Name":"new"}]})"));
  asset->Initialise();
  auto rows = asset->GetSheet<Row>("Level");
  // One row and not three: the replacement takes the place of the shipped sheet and is not merged
  // with it.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Name, "new");
}

TEST_F(SheetAssetTest, MalformedReplacementKeepsShippedRows) {
  // In order: not JSON, a root that is not an object, a sheet that is not an array, rows that are
  // not objects, and empty text.
  for (const char* bad : {"not json", "[1,2]", R"({"Level":{"Lv":1}})", R"({"Level":[1,2]})", ""}) {
    SCOPED_TRACE(bad);
    // Without this, the refusal logged for the previous text would satisfy the check for the
    // current one.
    log->Clear();
    auto asset = SheetAsset::FromText("T", kShipped);
    EXPECT_FALSE(asset->SetDataText(bad));
    EXPECT_TRUE(log->Contains("replacement data refused"));
    asset->Initialise();
    auto rows = asset->GetSheet<Row>("Level");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "b");
  }
}

TEST_F(SheetAssetTest, ReplacementAfterInitialisationIsRefused) {
  auto asset = SheetAsset::FromText("T", kShipped);
  asset->Initialise();
  // This text is well formed, so the refusal can only be due to its coming too late.
  EXPECT_FALSE(asset->SetDataText(R"({"Level":[]})"));
  EXPECT_EQ(asset->GetSheet<Row>("Level").size(), 2u);
}

TEST_F(SheetAssetTest, LoadsByResourcePath) {
  testing_support::TempDir assets;
  std::ofstream(assets.path() / "Table.json") << kShipped;
  engine::Resources::SetAssetsRoot(assets.path());
  auto asset = SheetAsset::Load("Table");
  auto missing = SheetAsset::Load("Absent");
  // The root is shared by the whole process and the folder goes away with this test, so it is
  // reset before the first ASSERT, which could leave the function early. The asset already holds
  // its text and can be initialised afterwards.
  engine::Resources::SetAssetsRoot("");
  ASSERT_TRUE(asset);
  asset->Initialise();
  EXPECT_EQ(asset->GetSheet<Row>("Level").size(), 2u);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(log->Contains("Sheet asset \"Absent\" not found"));
}

namespace {
// Equal values of the same kinds all through (a number without a sign is unsigned).
bool SameKinds(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
  // The type check comes first because the library's == treats 1 as signed, unsigned or floating
  // point as equal. Equal sizes are what let the loops below walk both values in step without
  // passing the end of b.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    // ordered_json keeps members in insertion order, so a pairwise walk also catches members in a
    // different order.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
      if (ia.key() != ib.key() || !SameKinds(ia.value(), ib.value())) return false;
    return true;
  }
  if (a.is_array()) {
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameKinds(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}
}  // namespace

// A workbook, in a spreadsheet export's plain form or not, is read into the very document
// the JSON library's own parser gives (the plain form by a reader of our own).
TEST(SheetWorkbookTest, ReadsEveryTextAsTheJsonLibraryDoes) {
  // No expected result is written next to the texts: the library's own verdict decides. They cover
  // number lengths and forms, escapes, raw bytes, repeated names, nesting within cells, and
  // damaged endings.
  std::vector<std::string> texts = {
      R"({"Level":[{"Lv":1,"R1_1":"","R1_2":"M0"},{"Lv":2,"R1_1":"R3"}],"Other":[]})",
      " \t\r\n{ \"A\" : [ { \"x\" : -12 , \"y\" : 0, \"z\": true, \"w\": null, \"v\": false } ] } \n",
      R"({})", R"({"A":[]})", R"({"A":[{}]})",
      R"({"A":[{"n":123456789012345678}]})",   // 18 digits
      R"({"A":[{"n":1234567890123456789}]})",  // 19: the library's
      R"({"A":[{"n":18446744073709551616}]})", R"({"A":[{"n":-0}]})", R"({"A":[{"n":1.5}]})",
      R"({"A":[{"n":1e3}]})", R"({"A":[{"n":01}]})", R"({"A":[{"n":-}]})",
      R"({"A":[{"t":"esc\"aped"}]})", R"({"A":[{"t":"caf\u00e9"}]})", "{\"A\":[{\"t\":\"caf\xc3\xa9\"}]}",
      "{\"A\":[{\"t\":\"bad \xff\"}]}", "{\"A\":[{\"t\":\"tab\tin\"}]}",
      R"({"A":[{"x":1,"x":2}]})", R"({"A":[],"A":[{"x":1}]})",  // a name twice: the last value, the first place
      R"({"A":[{"x":[1,2]}]})", R"({"A":[{"x":{"y":1}}]})", R"({"A":[1]})", R"({"A":{}})", R"([])",
      R"({"A":[{"x":1}]} trailing)", R"({"A":[{"x":1},]})", R"({"A":[{"x":tru}]})", R"({"A":[{"x":1})", "",
      "\xef\xbb\xbf{\"A\":[]}",
  };
  for (const char* shipped : {"LevelRSD.json", "TarnwickRSD.json", "BossRSD.json"}) {
    std::ifstream file(std::string(MB_SOURCE_DIR) + "/assets/" + shipped, std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields an empty string, which both parsers would handle alike,
    // so the comparison would pass without testing it.
    ASSERT_GT(texts.back().size(), 100u) << shipped;
  }
  for (const std::string& text : texts) {
    nlohmann::ordered_json plain = engine::ParseJson<nlohmann::ordered_json>(text);
    // The last argument turns exceptions off, so malformed text gives a discarded value that can
    // be compared with the engine's.
    nlohmann::ordered_json library = nlohmann::ordered_json::parse(text, nullptr, false);
    ASSERT_EQ(plain.is_discarded(), library.is_discarded()) << text.substr(0, 80);
    if (library.is_discarded()) continue;
    EXPECT_EQ(plain.dump(), library.dump()) << text.substr(0, 80);
    // The dumps agree on digits and member order but cannot tell a signed 1 from an unsigned 1,
    // which this check can.
    EXPECT_TRUE(SameKinds(plain, library)) << text.substr(0, 80);
  }
}

// A sheet document (a workbook stored as JSON text, shipped or sent by remote configuration)
// through SheetAsset: the check of a replacement text, initialisation, and every cell of
// every sheet read as a number and as text. A text refused as a replacement must also fail
// to initialise, and one taken must initialise. (That the JSON reading gives the library's
// very document is the json_text target's check.)
#include <set>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "platform/sheets/sheet_asset.h"

FUZZ_QUIET_INIT

namespace {

std::set<std::string> g_columns;

struct AnyRow {
  static AnyRow FromRow(const engine::SheetRow& row) {
    for (const auto& c : g_columns) {
      (void)row.Has(c);
      (void)row.GetInt(c, -1);
      (void)row.GetLong(c, -1);
      (void)row.GetText(c);
    }
    return {};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = fuzz::Text(data, size);
  // The columns to read: every member name of the rows, as far as the text says.
  g_columns = {"Lv", "Id", "Name"};
  auto doc = engine::ParseJson<nlohmann::ordered_json>(text);
  if (doc.is_object())
    for (auto& [sheet, rows] : doc.items())
      if (rows.is_array())
        for (auto& row : rows)
          if (row.is_object())
            for (auto& [column, cell] : row.items()) g_columns.insert(column);

  auto shipped = engine::SheetAsset::FromText("Fuzz", "{\"S\":[{\"Lv\":1}]}");
  bool taken = shipped->SetDataText(text);
  FUZZ_CHECK(shipped->Initialise());  // the shipped text stays when the replacement is refused
  if (!taken) FUZZ_CHECK(shipped->HasSheet("S"));

  auto asset = engine::SheetAsset::FromText("Fuzz", text);
  bool ok = asset->Initialise();
  FUZZ_CHECK(ok == taken);
  for (const auto& name : asset->SheetNames()) (void)asset->GetSheet<AnyRow>(name);
  (void)asset->GetSheet<AnyRow>("Missing");
  return 0;
}

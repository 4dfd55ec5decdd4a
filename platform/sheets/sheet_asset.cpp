/*
 * Turns a JSON workbook text into rows that callers read by column name. Load or FromText stores
 * the text unparsed, SetDataText may swap it, and Initialise parses it into _workbook, after which
 * the text can no longer be swapped. GetSheet then goes through FindSheet and wraps each row
 * object in a SheetRow, whose getters look the cell up and convert it. CheckParsed is the shape
 * test shared by a replacement text and the final parse.
 */
#include "platform/sheets/sheet_asset.h"

#include <utility>

#include "platform/engine/debug.h"
#include "platform/engine/json_text.h"
#include "platform/engine/number_text.h"
#include "platform/engine/resources.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// A workbook is an object whose members are arrays of row objects.
std::string CheckParsed(const Json& doc) {
  if (!doc.is_object()) return "the data is not a JSON object of sheets";
  for (auto& [name, rows] : doc.items()) {
    if (!rows.is_array()) return "sheet \"" + name + "\" is not an array of rows";
    for (size_t i = 0; i < rows.size(); ++i)
      if (!rows[i].is_object()) return "row " + std::to_string(i) + " of sheet \"" + name + "\" is not an object";
  }
  return "";
}

// The cell of a column, or nullptr when it is absent or null.
const Json* CellOf(const Json& cells, const std::string& column) {
  // An explicit null counts as absent, so it gives the default silently, without the warning that
  // a cell of the wrong kind gets.
  auto it = cells.find(column);
  return it == cells.end() || it->is_null() ? nullptr : &*it;
}
}  // namespace

bool SheetRow::Has(const std::string& column) const { return CellOf(_cells, column) != nullptr; }

std::optional<int64_t> SheetRow::Integer(const std::string& column) const {
  const Json* found = CellOf(_cells, column);
  if (!found) return std::nullopt;
  const Json& cell = *found;
  // A number past 64 bits, a fraction or a malformed text is refused, never wrapped.
  if (cell.is_number()) {
    if (auto v = JsonIntegerAs<int64_t>(cell)) return v;
  } else if (cell.is_string()) {
    if (auto v = ParseIntegerAs<int64_t>(cell.get_ref<const std::string&>())) return v;
  }
  // Failed conversions and other kinds of cell, such as true or an array, arrive here; an absent
  // cell has already returned without a warning.
  Debug::LogWarning("Sheet \"" + _sheet + "\" row " + std::to_string(_index) + ": column \"" + column +
                    "\" is not an integer: " + cell.dump());
  return std::nullopt;
}

int32_t SheetRow::GetInt(const std::string& column, int32_t defaultValue) const {
  auto v = Integer(column);
  if (!v) return defaultValue;
  // 3000000000 fits in 64 bits but is above INT32_MAX (2147483647), so it gives the default
  // instead of a wrapped negative number.
  if (*v < INT32_MIN || *v > INT32_MAX) {
    Debug::LogWarning("Sheet \"" + _sheet + "\" row " + std::to_string(_index) + ": column \"" + column +
                      "\" is out of range: " + std::to_string(*v));
    return defaultValue;
  }
  return static_cast<int32_t>(*v);
}

int64_t SheetRow::GetLong(const std::string& column, int64_t defaultValue) const {
  return Integer(column).value_or(defaultValue);
}

std::string SheetRow::GetText(const std::string& column) const {
  const Json* found = CellOf(_cells, column);
  if (!found) return "";
  const Json& cell = *found;
  if (cell.is_string()) return cell.get<std::string>();
  // The unsigned test comes first because is_number_integer is true for unsigned values too, and
  // one above INT64_MAX would turn negative as an int64_t.
  if (cell.is_number_unsigned()) return std::to_string(cell.get<uint64_t>());
  if (cell.is_number_integer()) return std::to_string(cell.get<int64_t>());
  return cell.dump();
}

std::shared_ptr<SheetAsset> SheetAsset::Load(const std::string& path) {
  auto text = Resources::LoadText(path);
  if (!text) {
    Debug::LogError("Sheet asset \"" + path + "\" not found");
    return nullptr;
  }
  return FromText(path, std::move(*text));
}

std::shared_ptr<SheetAsset> SheetAsset::FromText(const std::string& path, std::string text) {
  // The constructor is private and make_shared cannot reach it, hence the plain new.
  return std::shared_ptr<SheetAsset>(new SheetAsset(path, std::move(text)));
}

std::string SheetAsset::CheckWorkbook(const std::string& text) {
  std::string why;
  Json doc = ParseJson<Json>(text, &why);
  if (doc.is_discarded()) return "the data is " + why;
  return CheckParsed(doc);
}

bool SheetAsset::SetDataText(const std::string& text) {
  if (_initialised) {
    Debug::LogWarning("Sheet asset \"" + _path + "\" is already initialised; its data text stays");
    return false;
  }
  if (std::string why = CheckWorkbook(text); !why.empty()) {
    Debug::LogError("Sheet asset \"" + _path + "\": replacement data refused (" + why + "); keeping the shipped rows");
    return false;
  }
  _dataText = text;
  return true;
}

bool SheetAsset::Initialise() {
  if (_initialised) return true;
  // Set before parsing, so a failed attempt is final too: _workbook stays the empty object and
  // SetDataText refuses from here on.
  _initialised = true;
  std::string why;
  Json doc = ParseJson<Json>(_dataText, &why);
  why = doc.is_discarded() ? "the data is " + why : CheckParsed(doc);
  if (!why.empty()) {
    Debug::LogError("Sheet asset \"" + _path + "\" is unreadable (" + why + "); it has no rows");
    return false;
  }
  _workbook = std::move(doc);
  return true;
}

bool SheetAsset::HasSheet(const std::string& name) const { return _workbook.contains(name); }

std::vector<std::string> SheetAsset::SheetNames() const {
  std::vector<std::string> names;
  for (auto& [name, rows] : _workbook.items()) names.push_back(name);
  return names;
}

// The pointer leads into _workbook, which is assigned only in Initialise, so it stays valid while
// the asset lives. The rows GetSheet builds refer to these cells without copying them.
const nlohmann::ordered_json* SheetAsset::FindSheet(const std::string& name) const {
  if (!_initialised) {
    Debug::LogWarning("Sheet asset \"" + _path + "\" read before it was initialised");
    return nullptr;
  }
  auto it = _workbook.find(name);
  if (it == _workbook.end()) {
    Debug::LogWarning("Sheet asset \"" + _path + "\" has no sheet \"" + name + "\"");
    return nullptr;
  }
  return &*it;
}

}  // namespace engine

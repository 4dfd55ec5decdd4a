#include "platform/sheets/sheet_asset.h"

#include <algorithm>
#include <string_view>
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

// Reads the plain form a spreadsheet export has, straight into the document the JSON
// library would give for it: an object of arrays of flat row objects whose cells are ASCII
// texts without escapes, integers of up to 18 digits, true, false or null, no name twice
// in one object. False for any other text (read by the library then).
class PlainWorkbookReader {
 public:
  explicit PlainWorkbookReader(std::string_view text) : _text(text) {}

  bool Read(Json& out) {
    Json doc = Json::object();
    Space();
    if (!Take('{')) return false;
    Space();
    if (!Take('}')) {
      for (;;) {
        std::string name;
        if (!String(name) || !Colon()) return false;
        Json rows = Json::array();
        if (!Rows(rows) || HasName(doc, name)) return false;
        doc.get_ref<Json::object_t&>().emplace_back(std::move(name), std::move(rows));
        Space();
        if (Take('}')) break;
        if (!Take(',')) return false;
        Space();
      }
    }
    Space();
    if (_at != _text.size()) return false;
    out = std::move(doc);
    return true;
  }

 private:
  static bool HasName(const Json& object, const std::string& name) {
    for (auto& [k, v] : object.get_ref<const Json::object_t&>())
      if (k == name) return true;
    return false;
  }

  void Space() {
    while (_at < _text.size() &&
           (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
      ++_at;
  }
  bool Take(char c) {
    if (_at < _text.size() && _text[_at] == c) {
      ++_at;
      return true;
    }
    return false;
  }
  bool Colon() {
    Space();
    if (!Take(':')) return false;
    Space();
    return true;
  }

  bool Rows(Json& rows) {
    if (!Take('[')) return false;
    Space();
    if (Take(']')) return true;
    auto& list = rows.get_ref<Json::array_t&>();
    for (;;) {
      Json row = Json::object();
      if (!Row(row)) return false;
      list.push_back(std::move(row));
      Space();
      if (Take(']')) return true;
      if (!Take(',')) return false;
      Space();
    }
  }

  bool Row(Json& row) {
    if (!Take('{')) return false;
    Space();
    if (Take('}')) return true;
    auto& cells = row.get_ref<Json::object_t&>();
    // A member's name is const: growing the list would copy every member, so it is sized
    // for as many cells as the row before had.
    cells.reserve(std::max<size_t>(_cellsPerRow, 8));
    for (;;) {
      std::string name;
      if (!String(name) || !Colon()) return false;
      Json cell;
      if (!Cell(cell) || HasName(row, name)) return false;
      cells.emplace_back(std::move(name), std::move(cell));
      Space();
      if (Take('}')) {
        _cellsPerRow = cells.size();
        return true;
      }
      if (!Take(',')) return false;
      Space();
    }
  }

  bool Cell(Json& cell) {
    if (_at >= _text.size()) return false;
    char c = _text[_at];
    if (c == '"') {
      std::string text;
      if (!String(text)) return false;
      cell = std::move(text);
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Integer(cell);
    if (Word("true")) cell = true;
    else if (Word("false")) cell = false;
    else if (Word("null")) cell = nullptr;
    else return false;
    return true;
  }

  bool Word(std::string_view word) {
    if (_text.substr(_at, word.size()) != word) return false;
    _at += word.size();
    return true;
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    size_t from = _at;
    while (_at < _text.size()) {
      unsigned char c = static_cast<unsigned char>(_text[_at]);
      if (c == '"') {
        out.assign(_text.substr(from, _at - from));
        ++_at;
        return true;
      }
      if (c < 0x20 || c >= 0x80 || c == '\\') return false;
      ++_at;
    }
    return false;
  }

  bool Integer(Json& cell) {
    bool negative = Take('-');
    size_t from = _at;
    while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
    size_t digits = _at - from;
    if (digits == 0 || digits > 18 || (digits > 1 && _text[from] == '0')) return false;
    if (_at < _text.size() && (_text[_at] == '.' || _text[_at] == 'e' || _text[_at] == 'E')) return false;
    int64_t value = 0;
    for (size_t i = from; i < _at; ++i) value = value * 10 + (_text[i] - '0');
    // The library keeps a number without a sign as unsigned, one with a sign as signed.
    if (negative) cell = -value;
    else cell = static_cast<uint64_t>(value);
    return true;
  }

  std::string_view _text;
  size_t _at = 0;
  size_t _cellsPerRow = 0;
};

}  // namespace

Json SheetAsset::ParseWorkbook(const std::string& text, std::string* why) {
  Json doc;
  if (PlainWorkbookReader(text).Read(doc)) return doc;
  return ParseJson<Json>(text, why);
}

namespace {
// The cell of a column, or nullptr when it is absent or null.
const Json* CellOf(const Json& cells, const std::string& column) {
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
  Debug::LogWarning("Sheet \"" + _sheet + "\" row " + std::to_string(_index) + ": column \"" + column +
                    "\" is not an integer: " + cell.dump());
  return std::nullopt;
}

int32_t SheetRow::GetInt(const std::string& column, int32_t defaultValue) const {
  auto v = Integer(column);
  if (!v) return defaultValue;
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
  return std::shared_ptr<SheetAsset>(new SheetAsset(path, std::move(text)));
}

std::string SheetAsset::CheckWorkbook(const std::string& text) {
  std::string why;
  Json doc = ParseWorkbook(text, &why);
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
  _initialised = true;
  std::string why;
  Json doc = ParseWorkbook(_dataText, &why);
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

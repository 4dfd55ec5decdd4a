// SheetAsset: a spreadsheet-data asset. Its stored data text is a JSON workbook, an object
// of named sheets, each an array of row objects ({"Level":[{"Lv":1,"R1_1":"M0"},...]}).
// The text may be replaced (by remote configuration) until the asset is initialised;
// afterwards a named sheet is read as typed rows in sheet order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One row of a sheet: typed access to its cells by column name. A cell that is absent or
// of the wrong kind gives the default and a warning naming the sheet, row and column.
class SheetRow {
 public:
  SheetRow(const std::string& sheet, size_t index, const nlohmann::ordered_json& cells)
      : _sheet(sheet), _index(index), _cells(cells) {}

  bool Has(const std::string& column) const;
  // Numbers, or text holding a decimal integer (spreadsheets export both).
  int32_t GetInt(const std::string& column, int32_t defaultValue = 0) const;
  int64_t GetLong(const std::string& column, int64_t defaultValue = 0) const;
  // Text, or a number written as its decimal text; an absent cell is empty.
  std::string GetText(const std::string& column) const;

  const std::string& Sheet() const { return _sheet; }
  size_t Index() const { return _index; }

 private:
  std::optional<int64_t> Integer(const std::string& column) const;

  const std::string& _sheet;
  size_t _index;
  const nlohmann::ordered_json& _cells;
};

class SheetAsset {
 public:
  // Loads "<path>" through Resources (assets/<path>.json). Nothing when the file is missing.
  static std::shared_ptr<SheetAsset> Load(const std::string& path);
  // An asset over a text held in memory (tests, tools).
  static std::shared_ptr<SheetAsset> FromText(const std::string& path, std::string text);

  const std::string& Path() const { return _path; }
  const std::string& DataText() const { return _dataText; }

  // Replaces the stored data text before initialisation. A text that is not a workbook is
  // reported and refused, and the shipped text stays; returns whether it was taken.
  bool SetDataText(const std::string& text);

  // Parses the stored text; later calls do nothing. False when the text is not a workbook.
  bool Initialise();
  bool IsInitialised() const { return _initialised; }

  bool HasSheet(const std::string& name) const;
  std::vector<std::string> SheetNames() const;

  // Rows of a sheet in sheet order, each turned into T by T::FromRow(const SheetRow&).
  // A missing sheet gives no rows and a warning.
  template <class T>
  std::vector<T> GetSheet(const std::string& name) const {
    std::vector<T> rows;
    const nlohmann::ordered_json* sheet = FindSheet(name);
    if (!sheet) return rows;
    rows.reserve(sheet->size());
    for (size_t i = 0; i < sheet->size(); ++i) rows.push_back(T::FromRow(SheetRow(name, i, (*sheet)[i])));
    return rows;
  }

  // Why a text is not a workbook; empty when it is one.
  static std::string CheckWorkbook(const std::string& text);

 private:
  SheetAsset(std::string path, std::string text) : _path(std::move(path)), _dataText(std::move(text)) {}
  const nlohmann::ordered_json* FindSheet(const std::string& name) const;

  std::string _path;
  std::string _dataText;
  bool _initialised = false;
  nlohmann::ordered_json _workbook = nlohmann::ordered_json::object();
};

}  // namespace engine

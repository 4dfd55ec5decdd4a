// Row lookup shared by every table: the first row, in sheet order, whose Lv equals the
// requested one-based level number; rows need not be sorted, a duplicate is shadowed.
#pragma once

#include <cstdint>
#include <vector>

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int32_t lv) {
  for (const Row& row : rows)
    if (row.Lv == lv) return &row;
  return nullptr;
}

// EarnDOB: gems paid for a lost and a won fight of one level (the economy table and the
// boss table each have an "Earn" sheet of these rows).
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class SheetRow;
}

struct EarnDOB {
  int32_t Lv = 0;
  int32_t LoseMin = 0;
  int32_t LoseMax = 0;
  int32_t WinMin = 0;
  int32_t WinMax = 0;

  std::string ToString() const;
  static EarnDOB FromRow(const engine::SheetRow& row);
};

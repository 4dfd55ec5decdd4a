// Rows of the economy sheets: CostDOB (unit price curve), OfflineDOB (offline gems per
// minute) and RewardDOB (lucky-reward multiple), one per level.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class SheetRow;
}

struct CostDOB {
  int32_t Lv = 0;
  int32_t Cost = 0;        // price of the first unit at that level
  int32_t IncPerUnit = 0;  // added per unit of the race already obtained

  std::string ToString() const;
  static CostDOB FromRow(const engine::SheetRow& row);
};

struct OfflineDOB {
  int32_t Lv = 0;
  std::string GemPerMinute;  // a decimal integer

  std::string ToString() const;
  static OfflineDOB FromRow(const engine::SheetRow& row);
};

struct RewardDOB {
  int32_t Lv = 0;
  int32_t Multiply = 0;

  static RewardDOB FromRow(const engine::SheetRow& row);
};

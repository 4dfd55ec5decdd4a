/*
 * Turns a level result into its parameter text; a value of 7 cast to the enumeration gives "7".
 */
#include "services/analytics/analytic_event.h"

std::string LevelEndResultTypeName(LevelEndResultType result) {
  switch (result) {
    case LevelEndResultType::LOSE: return "LOSE";
    case LevelEndResultType::WIN: return "WIN";
    case LevelEndResultType::DRAW: return "DRAW";
  }
  return std::to_string(static_cast<int>(result));
}

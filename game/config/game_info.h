// GameInfo: process-wide run-time flags of the shell, reset only by a restart.
#pragma once

#include <cstdint>
#include <string>

#include "game/save/date_time.h"

struct GameInfo {
  static inline std::string CurrentLevelId;  // level scene last chosen
  static inline DateTime TimeLoadingStart;    // local time the loading scene started
  static inline bool IsLastestCheckNetworkFail = false;
  static inline bool IsLastestCheckInternetFail = false;
  static inline bool IsPopupNoInternetShow = false;
  static inline int32_t speed = 1;  // time scale applied when a fight starts
  static inline bool IsCalledShowBanner = false;
};

/*
 * Restores the shared flags to the values their declarations start with, and names connection
 * results for the log. A default changed in the header must be changed here too, or a second
 * engine would start differently from the first.
 */
#include "services/common/kx_const.h"

void KXCONST::Reset() {
  EnableProductBuild = false;
  DisableAllDebugMode = false;
  DisableAllDebugLog = false;
  DisableInGameDebug = false;
  PolicyLink.clear();
  PackageNameIOS.clear();
}

void KXConfig::Reset() {
  DomainsCheckInternet = {"https://127.0.0.1/"};
  EnableNetworkReachable = false;
  EnableInternetConnection = false;
  IntervalCheckInternetConnection = 0;
}

const char* ToString(ConnectionResult result) {
  switch (result) {
    case ConnectionResult::Working: return "Working";
    case ConnectionResult::NetworkCardDisabled: return "NetworkCardDisabled";
    case ConnectionResult::CannotReachInternet: return "CannotReachInternet";
  }
  // Reached only by a value outside the enum, such as a cast 3.
  return "Unknown";
}

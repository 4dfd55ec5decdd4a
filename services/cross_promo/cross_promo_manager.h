// CrossPromoManager: the persistent keeper of cross promotion. Initialize (once) settles
// the server's domain and loads the cached placements ("KXCrossPromoData"), which it
// writes back at once, on resume and on quit. OpenOtherApp starts a promoted app through
// the Android bridge, or opens its store page.
#pragma once

#include <string>

#include "services/common/persistent_lazy_singleton.h"
#include "services/cross_promo/cross_promo_data.h"

class CrossPromoManager : public PersistentLazySingleton<CrossPromoManager> {
 public:
  static constexpr const char* PLAYER_PREF_SAVE_PROMO = "KXCrossPromoData";
  static constexpr const char* PLAYER_PREF_SAVE_DOMAIN = "kx_cross_promo_domain";
  // Where a stored record that does not parse is kept, untouched, for a person to look at.
  static std::string UnreadableKey() { return std::string(PLAYER_PREF_SAVE_PROMO) + ".unreadable"; }

  bool IsInitialized = false;
  CrossPromoSaveData SavePromoData;

  // The first call settles the domain and loads the record; later calls (one per
  // fetch-done event) only settle the domain again, from the values now active.
  void Initialize();
  // Nothing unless KXCrossPromo::IsOpenPackageDefault(); launches appId when installed,
  // else opens "market://details?id=" + appId.
  void OpenOtherApp(const std::string& appId);
  // Writes SavePromoData under "KXCrossPromoData".
  void Save();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void ResolveDomain();
  void Load();
};

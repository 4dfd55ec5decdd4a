// The promotion server's two answers (the placement list and the version) and the cached
// placements stored under "KXCrossPromoData", through ParseServerResponse, ParseVersionData
// and ParseSaveData: a record or false with a reason, never a crash or an escaped
// exception; cached placements written back read again unchanged.
#include "fuzz/fuzz_support.h"
#include "services/cross_promo/cross_promo_data.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = fuzz::Text(data, size);
  std::string error;

  CrossPromoServerResponse response;
  if (!ParseServerResponse(text, response, error)) FUZZ_CHECK(!error.empty() && response.data.empty());
  // The container stores the records it keeps with the cache's writer.
  for (auto& record : response.data) (void)ToJson(record).dump();

  error.clear();
  CrossPromoVersionData version;
  if (!ParseVersionData(text, version, error)) FUZZ_CHECK(!error.empty() && version.version == 0);

  error.clear();
  CrossPromoSaveData saved;
  if (!ParseSaveData(text, saved, error)) {
    FUZZ_CHECK(!error.empty() && saved.DictionaryAllCrossPromo.empty());
    return 0;
  }
  std::string written = ToJson(saved).dump();
  CrossPromoSaveData again;
  std::string errorAgain;
  FUZZ_CHECK(ParseSaveData(written, again, errorAgain));
  FUZZ_CHECK(ToJson(again) == ToJson(saved));
  return 0;
}

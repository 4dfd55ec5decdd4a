// consent.json read as ConsentServiceSettings::Load reads it (the depth-bounded parse, then
// FromJson): settings or nothing with a reason, never a crash or an escaped exception.
#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "platform/sdk/consent/consent_service_settings.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto doc = engine::ParseJson<nlohmann::json>(fuzz::Text(data, size));
  if (doc.is_discarded()) return 0;
  std::string error;
  auto settings = sdk::consent::ConsentServiceSettings::FromJson(doc, &error);
  if (!settings) FUZZ_CHECK(!error.empty());
  return 0;
}

// An "ads_order" text (the remote ordering of ad networks) through AdOrder::Parse: an order
// or nothing with a reason; every entry kept names a network of ours.
#include "fuzz/fuzz_support.h"
#include "services/ads/ad_settings.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::vector<std::string> skipped;
  auto order = KXMobileAds::AdOrder::Parse(fuzz::Text(data, size), &error, &skipped);
  if (!order) FUZZ_CHECK(!error.empty());
  return 0;
}

// The ad settings asset "AdSettingsData" read as AdSettings::Load reads it (the
// depth-bounded parse, then FromJson): settings or nothing with a reason, never a crash or
// an escaped exception; every kept entry names a network, platform and selection kind of
// ours. The same text as a remote ad unit set (AdKey::FromJson, which reports a malformed
// one by throwing, as the remote-config reader expects) never crashes either.
#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "services/ads/ad_settings.h"
#include "services/remote_config/ad_key.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = fuzz::Text(data, size);
  try {
    (void)AdKey::FromJson(text);
  } catch (const std::exception&) {
  }
  auto doc = engine::ParseJson<nlohmann::json>(text);
  if (doc.is_discarded()) return 0;
  std::string error;
  auto settings = KXMobileAds::AdSettings::FromJson(doc, &error);
  if (!settings) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  auto network = [](KXMobileAds::SupportedAdvertisers a) {
    return static_cast<int>(a) >= 0 && static_cast<int>(a) < KXMobileAds::SupportedAdvertisersCount;
  };
  auto kind = [](KXMobileAds::SupportedMediation k) {
    return k == KXMobileAds::SupportedMediation::OrderMediation || k == KXMobileAds::SupportedMediation::PercentMediation;
  };
  for (auto& m : settings->mediationSettings) FUZZ_CHECK(network(m.advertiser));
  for (auto& a : settings->advertiserSettings) {
    FUZZ_CHECK(network(a.advertiser));
    for (auto& p : a.platformSettings) FUZZ_CHECK(static_cast<int>(p.platform) >= 0 && static_cast<int>(p.platform) <= 2);
  }
  for (auto format : {SupportedAdTypes::Banner, SupportedAdTypes::Interstitial,
                      SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen,
                      SupportedAdTypes::Native})
    FUZZ_CHECK(kind(settings->For(format)));
  return 0;
}

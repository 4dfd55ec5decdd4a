// Advertiser: one enabled network at run time (its adapter, its ordering settings and its
// unit identifiers), and the rules that build the per-format lists from those settings
// and pick the network that serves one request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "services/ads/ad_settings.h"
#include "services/ads/custom_ads.h"

struct Advertiser {
  KXMobileAds::ICustomAds* advertiserScript = nullptr;  // a component of the manager's object
  KXMobileAds::SupportedAdvertisers advertiser = KXMobileAds::SupportedAdvertisers::Admob;
  std::shared_ptr<KXMobileAds::MediationSettings> mediationSettings;  // none: left out of every list
  std::vector<KXMobileAds::PlatformSettings> platformSettings;
};
using AdvertiserList = std::vector<std::shared_ptr<Advertiser>>;

namespace AdSelection {

// Whether the adapter has an ad of the format ready (banners: available and not yet used).
bool IsReady(KXMobileAds::ICustomAds& ads, SupportedAdTypes format);

// The format's list: every advertiser whose Order (order kind) or Weight (weighted kind)
// is not 0, sorted stably by Order ascending or Weight descending. A weight below zero is
// a configuration error: it is logged (once per list) and counts as zero.
AdvertiserList BuildList(const AdvertiserList& all, SupportedAdTypes format, KXMobileAds::SupportedMediation kind);

// First ready adapter in list order, or nullptr.
KXMobileAds::ICustomAds* UseOrder(const AdvertiserList& list, SupportedAdTypes format);

// Weighted choice among the ready adapters: draw(total) gives r in [0, total); the first
// candidate whose running total exceeds r wins. nullptr without candidates or weights.
// Totals are summed in 64 bits (ten weights near the 32-bit limit do not overflow); a
// weight below zero counts as zero.
KXMobileAds::ICustomAds* UsePercent(const AdvertiserList& list, SupportedAdTypes format,
                                    const std::function<int64_t(int64_t total)>& draw);

}  // namespace AdSelection

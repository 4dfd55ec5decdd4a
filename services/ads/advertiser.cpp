/*
 * Turns the network settings into one sorted list per format and picks from such a list the
 * adapter that serves a request. BuildList filters and sorts once by order or weight, and UseOrder
 * or UsePercent then walks the result. Readiness is asked afresh through IsReady on each pick, so
 * a list stays usable while ads load and expire. No state is kept here.
 */
#include "services/ads/advertiser.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"

using KXMobileAds::ICustomAds;
using KXMobileAds::SupportedMediation;

namespace AdSelection {

bool IsReady(ICustomAds& ads, SupportedAdTypes format) {
  switch (format) {
    // The used mark is what moves a failing banner chain on to another network.
    case SupportedAdTypes::Banner: return ads.IsBannerAvailable() && !ads.BannerAlreadyUsed();
    case SupportedAdTypes::Interstitial: return ads.IsInterstitialAvailable();
    case SupportedAdTypes::Rewarded: return ads.IsRewardVideoAvailable();
    case SupportedAdTypes::AppOpen: return ads.IsAppOpenAvailable();
    case SupportedAdTypes::Native: return ads.IsNativeAdAvailable();
    default: return false;
  }
}

AdvertiserList BuildList(const AdvertiserList& all, SupportedAdTypes format, SupportedMediation kind) {
  AdvertiserList list;
  for (auto& a : all) {
    // Entries that pass have both pointers set, which the sorts and the two pickers rely on
    // without checking again.
    if (!a || !a->mediationSettings || !a->advertiserScript) continue;
    const auto& s = a->mediationSettings->For(format);
    if (kind == SupportedMediation::PercentMediation && s.Weight() < 0) {
      engine::Debug::LogWarning(fmt::format("Ad weight {} of {} for {} is below zero: it counts as zero", s.Weight(),
                                            ToString(a->advertiser), ToString(format)));
      continue;
    }
    int key = kind == SupportedMediation::PercentMediation ? s.Weight() : s.Order();
    // In order mode only 0 excludes a network: orders 2, 0 and -1 give -1, then 2. Stable sorting
    // keeps equal keys in their original sequence.
    if (key != 0) list.push_back(a);
  }
  if (kind == SupportedMediation::PercentMediation) {
    std::stable_sort(list.begin(), list.end(), [format](auto& x, auto& y) {
      return x->mediationSettings->For(format).Weight() > y->mediationSettings->For(format).Weight();
    });
  } else {
    std::stable_sort(list.begin(), list.end(), [format](auto& x, auto& y) {
      return x->mediationSettings->For(format).Order() < y->mediationSettings->For(format).Order();
    });
  }
  return list;
}

ICustomAds* UseOrder(const AdvertiserList& list, SupportedAdTypes format) {
  for (auto& a : list)
    if (IsReady(*a->advertiserScript, format)) return a->advertiserScript;
  return nullptr;
}

ICustomAds* UsePercent(const AdvertiserList& list, SupportedAdTypes format,
                       const std::function<int64_t(int64_t)>& draw) {
  // At most ten networks: a small fixed buffer keeps the walk allocation-free.
  struct Candidate { ICustomAds* ads; int64_t runningTotal; };
  Candidate candidates[KXMobileAds::SupportedAdvertisersCount * 2];
  int count = 0;
  int64_t total = 0;
  for (auto& a : list) {
    if (count == static_cast<int>(std::size(candidates))) break;
    if (!IsReady(*a->advertiserScript, format)) continue;
    // Weights 50, 30 and 20 give totals 50, 80 and 100, so a draw of 79 picks the second and 80
    // the third. A zero weight adds nothing to the total and can never win.
    total += std::max(0, a->mediationSettings->For(format).Weight());
    candidates[count++] = {a->advertiserScript, total};
  }
  if (count == 0 || total <= 0) return nullptr;
  // Without a draw function, 0 selects the first ready candidate with a positive weight.
  int64_t r = draw ? draw(total) : 0;
  for (int i = 0; i < count; ++i)
    if (candidates[i].runningTotal > r) return candidates[i].ads;
  return nullptr;
}

}  // namespace AdSelection

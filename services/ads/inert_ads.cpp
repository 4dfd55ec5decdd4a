/*
 * Answers both native-ad queries with nothing to show, first logging an error under the network's
 * name if the adapter was constructed to do so.
 */
#include "services/ads/inert_ads.h"

#include "platform/engine/debug.h"

namespace KXMobileAds {

bool InertAds::IsNativeAdAvailable() {
  if (_nativeNotImplemented) engine::Debug::LogError(_network + " native ads are not implemented");
  return false;
}

std::shared_ptr<NativeAdData> InertAds::GetNativeAdData() {
  if (_nativeNotImplemented) engine::Debug::LogError(_network + " native ads are not implemented");
  return nullptr;
}

}  // namespace KXMobileAds

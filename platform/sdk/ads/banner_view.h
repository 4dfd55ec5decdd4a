// A banner view of the simulated network: created with a unit identifier, a size and a
// position, loaded with a request; it answers loaded or failed on a later frame, appears
// as a test strip while shown, records an impression and reports its paid value.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/sdk/ads/ad_network.h"
#include "platform/sdk/ads/ad_types.h"

namespace engine {
class GameObject;
}

namespace sdk::ads {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(const std::string& unitId, const AdSize& size, AdPosition position);
  ~BannerView();

  // ---- events
  std::function<void()> OnBannerAdLoaded;
  std::function<void(const LoadAdError&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void(const AdValue&)> OnAdPaid;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  ResponseInfo GetResponseInfo() const { return _response; }

  const std::string& AdUnitId() const { return _unitId; }
  AdPosition Position() const { return _position; }
  AdSize Size() const { return _size; }
  bool IsLoaded() const { return _loaded; }
  bool IsVisible() const;  // the strip is on screen
  bool IsDestroyed() const { return _destroyed; }

  BannerView(std::string unitId, AdSize size, AdPosition position)
      : _unitId(std::move(unitId)), _size(size), _position(position) {}

 private:
  void UpdateStrip();
  void RecordImpression();

  std::string _unitId;
  AdSize _size;
  AdPosition _position;
  ResponseInfo _response;
  bool _loaded = false;
  bool _hidden = false;
  bool _destroyed = false;
  bool _impressionRecorded = false;
  long _loadGeneration = 0;
  engine::Ref<engine::GameObject> _strip;
};

}  // namespace sdk::ads

/*
 * Runs a banner from load request to impression report. A fill stores the response, creates or
 * reuses the strip and, if the strip is active, starts the impression; Show does the same for a
 * banner that was filled while hidden. The hidden and loaded flags together decide what the strip
 * does, so Show and Hide may come before the fill. Deferred callbacks hold the view weakly and go
 * quiet once it is destroyed or released.
 */
#include "platform/sdk/ads/banner_view.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/ads/test_ad_screen.h"

namespace sdk::ads {

// The view has to be owned by a shared_ptr, because LoadAd and RecordImpression call
// shared_from_this.
std::shared_ptr<BannerView> BannerView::Create(const std::string& unitId, const AdSize& size, AdPosition position) {
  return std::make_shared<BannerView>(unitId, size, position);
}

BannerView::~BannerView() {
  // The strip belongs to the engine; once it is gone there is nothing to take away.
  if (engine::Engine::Exists())
    if (auto* strip = _strip.Get()) engine::Destroy(strip);
}

void BannerView::LoadAd(const AdRequest& request) {
  if (_destroyed) return;
  // Each load takes a new number and its answer is compared with the latest. After loads 1 and 2,
  // the answer to 1 is dropped even if it arrives last.
  long generation = ++_loadGeneration;
  std::weak_ptr<BannerView> weak = shared_from_this();
  AdNetwork::Get().Load(AdFormat::Banner, _unitId, request,
                        [weak, generation](std::optional<ResponseInfo> filled, std::optional<LoadAdError> error) {
                          auto self = weak.lock();
                          // A destroyed view or a newer load of the same view hears nothing of this one.
                          if (!self || self->_destroyed || generation != self->_loadGeneration) return;
                          if (filled) {
                            self->_response = *filled;
                            self->_loaded = true;
                            // A new fill counts as a new impression, even when the strip is
                            // already up.
                            self->_impressionRecorded = false;
                            self->UpdateStrip();
                            if (self->OnBannerAdLoaded) self->OnBannerAdLoaded();
                            // Tested after the loaded handler has run, so a handler that calls
                            // Hide prevents the impression.
                            if (self->IsVisible()) self->RecordImpression();
                          } else {
                            // A failed reload replaces only the response; _loaded and an earlier
                            // strip stay as they were.
                            self->_response = error->Response;
                            if (self->OnBannerAdLoadFailed) self->OnBannerAdLoadFailed(*error);
                          }
                        });
}

void BannerView::Show() {
  if (_destroyed) return;
  _hidden = false;
  UpdateStrip();
  if (IsVisible()) RecordImpression();
}

void BannerView::Hide() {
  if (_destroyed) return;
  _hidden = true;
  UpdateStrip();
}

void BannerView::Destroy() {
  _destroyed = true;
  OnBannerAdLoaded = nullptr;
  OnBannerAdLoadFailed = nullptr;
  OnAdImpressionRecorded = nullptr;
  OnAdPaid = nullptr;
  if (engine::Engine::Exists())
    if (auto* strip = _strip.Get()) engine::Destroy(strip);
  _strip.Reset();
}

bool BannerView::IsVisible() const {
  auto* strip = _strip.Get();
  return strip && strip->activeSelf();
}

// Does nothing before the first fill, so an early Show or Hide just records the wish in _hidden. A
// fill while hidden still creates the strip, but inactive.
void BannerView::UpdateStrip() {
  if (!_loaded) return;
  auto* strip = _strip.Get();
  if (!strip) {
    strip = TestBannerStrip::Create(_position, _size);
    _strip = strip;
  }
  strip->SetActive(!_hidden);
}

void BannerView::RecordImpression() {
  if (_impressionRecorded) return;
  // Set before the delay starts, so repeated Show calls in the meantime do not queue a second
  // report. Hiding the banner during the delay does not cancel the report.
  _impressionRecorded = true;
  std::weak_ptr<BannerView> weak = shared_from_this();
  auto& network = AdNetwork::Get();
  network.After(network.Settings().impressionDelay, [weak] {
    auto self = weak.lock();
    if (!self || self->_destroyed) return;
    const auto& unit = AdNetwork::Get().Settings().For(self->_unitId);
    if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
    if (self->OnAdPaid) self->OnAdPaid(AdValue{unit.precision, unit.revenueMicros, unit.currency});
  });
}

}  // namespace sdk::ads

/*
 * Shows one promotion record and reports its shows and clicks. Init chooses by type: an image goes
 * to KXDownloader's SetImage, a clip runs as a coroutine whose callback raises the show event.
 * Awake wires the button to ClickAd, and both the click and the callback read the record that Init
 * stored in _data.
 */
#include "services/cross_promo/cross_promo_item.h"

#include "platform/engine/game_object.h"
#include "services/cross_promo/cross_promo_helper.h"
#include "services/cross_promo/cross_promo_manager.h"
#include "services/cross_promo/cross_promo_video.h"
#include "services/cross_promo/kx_cross_promo.h"
#include "services/cross_promo/kx_downloader.h"

namespace {
void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void CrossPromoItem::Awake() {
  _button = GetComponent<engine::Button>();
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  // The click listener holds a Ref instead of this, so a click after the cell is gone finds null.
  engine::Ref<CrossPromoItem> self(this);
  if (auto* button = _button.Get())
    button->onClick.AddListener([self] {
      if (auto* item = self.Get()) item->ClickAd();
    });
  // A cell's clip simply plays on: nothing to do at its end.
  if (auto* video = VideoObj.Get()) video->loopPointReached.AddListener([](engine::VideoPlayer*) {});
}

void CrossPromoItem::Init(const CrossPromoData& data) {
  if (auto* cover = CoverObj.Get()) cover->SetActive(true);
  _data = data;
  // A reused cell may still be running its last clip; without this stop two sequences would drive
  // the same player and cover.
  if (_video) StopCoroutine(_video);
  // Types other than 0 and 1 start nothing and leave the cover up.
  if (data.type == 1) {
    SetActive(ImageObj.Get(), false);
    SetActive(VideoObj.Get(), true);
    _video = StartCoroutine(VideoSequence(CrossPromoHelper::GetSavePath(data.unique_hash)));
  } else if (data.type == 0) {
    SetActive(VideoObj.Get(), false);
    SetActive(ImageObj.Get(), false);
    if (auto* cover = CoverObj.Get()) cover->SetActive(false);
    if (auto* downloader = KXDownloader::Instance()) downloader->SetImage(ImageObj.Get(), data.unique_hash);
  }
}

engine::Coroutine CrossPromoItem::VideoSequence(std::string path) {
  // The coroutine stops with this cell, so `this` outlives every call of the callback.
  return PlayPromotedClip(VideoObj, CoverObj, std::move(path), true, [this] {
    if (_data) KXCrossPromo::RaiseListShow(MakeAdInfo(*_data));
  });
}

void CrossPromoItem::ClickAd() {
  if (!_data) return;
  if (auto* manager = CrossPromoManager::Instance()) manager->OpenOtherApp(_data->package_name);
  // Raised even when OpenOtherApp opens nothing or there is no manager.
  KXCrossPromo::RaiseListClick(MakeAdInfo(*_data));
}

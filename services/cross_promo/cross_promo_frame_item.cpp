#include "services/cross_promo/cross_promo_frame_item.h"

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

void CrossPromoFrameItem::Awake() {
  _button = GetComponent<engine::Button>();
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  engine::Ref<CrossPromoFrameItem> self(this);
  if (auto* button = _button.Get())
    button->onClick.AddListener([self] {
      if (auto* item = self.Get()) item->ClickAd();
    });
  if (auto* video = VideoObj.Get())
    video->loopPointReached.AddListener([self](engine::VideoPlayer* player) {
      if (auto* item = self.Get()) item->EndReached(player);
    });
}

void CrossPromoFrameItem::Init(const CrossPromoData& data) {
  if (auto* cover = CoverObj.Get()) cover->SetActive(true);
  _data = data;
  // One sequence at a time: a new record ends the rotation or clip of the last one.
  if (_running) StopCoroutine(_running);
  if (data.type == 1) {
    SetActive(ImageObj.Get(), false);
    SetActive(VideoObj.Get(), true);
    _running = StartCoroutine(VideoSequence(CrossPromoHelper::GetSavePath(data.unique_hash)));
  } else if (data.type == 0) {
    SetActive(VideoObj.Get(), false);
    SetActive(ImageObj.Get(), false);
    if (auto* cover = CoverObj.Get()) cover->SetActive(false);
    if (auto* downloader = KXDownloader::Instance()) downloader->SetImage(ImageObj.Get(), data.unique_hash);
    _running = StartCoroutine(ImageRotation());
  }
}

void CrossPromoFrameItem::UpdateListData(const std::vector<CrossPromoData>& listData) {
  _listData = listData;
  if (_listData.empty()) return;
  if (auto* video = VideoObj.Get()) {
    // The clip is opened from the cache: the player only plays local files, which the
    // downloader fetched with checked certificates.
    if (_listData[0].type <= 0) return;
    video->url = CrossPromoHelper::GetSavePath(_listData[0].unique_hash);
    video->Prepare();
  }
}

void CrossPromoFrameItem::Next() {
  _indexCross = _indexCross + 1 >= static_cast<int>(_listData.size()) ? 0 : _indexCross + 1;
}

engine::Coroutine CrossPromoFrameItem::ImageRotation() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime(_timeAutoNextImageAds);
    if (_listData.empty()) co_return;
    Next();
    _data = _listData[_indexCross];
    if (_data->type <= 0) {
      if (auto* downloader = KXDownloader::Instance()) downloader->SetImage(ImageObj.Get(), _data->unique_hash);
      continue;
    }
    // A video in the rotation plays to its end, then EndReached goes on.
    if (auto* cover = CoverObj.Get()) cover->SetActive(true);
    SetActive(ImageObj.Get(), false);
    SetActive(VideoObj.Get(), true);
    co_await VideoSequence(CrossPromoHelper::GetSavePath(_data->unique_hash));
    co_return;
  }
}

void CrossPromoFrameItem::EndReached(engine::VideoPlayer*) {
  if (_listData.empty()) return;
  Next();
  // An image after a clip starts the rotation again.
  Init(_listData[_indexCross]);
}

engine::Coroutine CrossPromoFrameItem::VideoSequence(std::string path) {
  // Not looping: the frame moves on to its next record when the clip ends.
  return PlayPromotedClip(VideoObj, CoverObj, std::move(path), false, [this] {
    if (_data) KXCrossPromo::RaiseFrameShow(MakeAdInfo(*_data));
  });
}

void CrossPromoFrameItem::ClickAd() {
  if (!_data) return;
  if (auto* manager = CrossPromoManager::Instance()) manager->OpenOtherApp(_data->package_name);
  KXCrossPromo::RaiseFrameClick(MakeAdInfo(*_data));
}

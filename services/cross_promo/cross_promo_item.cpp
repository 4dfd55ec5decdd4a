#include "services/cross_promo/cross_promo_item.h"

#include "platform/engine/game_object.h"
#include "services/cross_promo/cross_promo_helper.h"
#include "services/cross_promo/cross_promo_manager.h"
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
  if (_video) StopCoroutine(_video);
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
  auto* video = VideoObj.Get();
  if (!video) co_return;
  video->url = path;
  video->Prepare();
  while (VideoObj && !VideoObj->isPrepared()) {
    // A clip that cannot be opened keeps the cover; the cell stays as it is.
    if (!VideoObj->errorText().empty()) co_return;
    co_await engine::EndOfFrame();
  }
  if (!VideoObj) co_return;
  VideoObj->SetFrame(0);
  VideoObj->Play();
  if (auto* cover = CoverObj.Get()) cover->SetActive(false);
  if (_data) KXCrossPromo::RaiseListShow(MakeAdInfo(*_data));
}

void CrossPromoItem::ClickAd() {
  if (!_data) return;
  if (auto* manager = CrossPromoManager::Instance()) manager->OpenOtherApp(_data->package_name);
  KXCrossPromo::RaiseListClick(MakeAdInfo(*_data));
}

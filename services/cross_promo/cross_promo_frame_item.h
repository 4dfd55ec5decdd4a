// CrossPromoFrameItem: a single promotion frame that rotates through a list of cached
// records: images change every _timeAutoNextImageAds seconds (real time), a video hands
// over to the next record when it reaches its end. Its owner feeds it with
// UpdateListData and Init; shows and clicks go to OnAdFrameShow and OnAdFrameClick.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/coroutine.h"
#include "platform/engine/object.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/video/video_player.h"
#include "services/cross_promo/cross_promo_data.h"

class CrossPromoFrameItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> ImageObj;
  engine::Ref<engine::VideoPlayer> VideoObj;
  engine::Ref<engine::GameObject> CoverObj;
  float _timeAutoNextImageAds = 0;  // seconds between two images; a design setting

  void Init(const CrossPromoData& data);
  void UpdateListData(const std::vector<CrossPromoData>& listData);
  void ClickAd();
  const std::optional<CrossPromoData>& Data() const { return _data; }
  int IndexCross() const { return _indexCross; }

  void Awake() override;

 private:
  engine::Coroutine VideoSequence(std::string path);
  engine::Coroutine ImageRotation();
  void EndReached(engine::VideoPlayer* player);
  void Next();

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::optional<CrossPromoData> _data;
  std::vector<CrossPromoData> _listData;
  int _indexCross = 0;
  engine::CoroutineHandle _running;
};

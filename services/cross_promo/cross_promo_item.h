// CrossPromoItem: one cell of the promotion row. Init(record) shows its cached image, or
// plays its cached video under the cover until the clip is prepared (then raises
// OnAdListShow once); a click opens the promoted app (when allowed) and raises
// OnAdListClick. The list view (CrossPromoList) feeds and reuses the cells.
#pragma once

#include <optional>

#include "platform/engine/coroutine.h"
#include "platform/engine/object.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/video/video_player.h"
#include "services/cross_promo/cross_promo_data.h"

class CrossPromoItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> ImageObj;
  engine::Ref<engine::VideoPlayer> VideoObj;
  engine::Ref<engine::GameObject> CoverObj;

  void Init(const CrossPromoData& data);
  void ClickAd();
  // The record shown (none before Init).
  const std::optional<CrossPromoData>& Data() const { return _data; }

  void Awake() override;

 private:
  engine::Coroutine VideoSequence(std::string path);

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::optional<CrossPromoData> _data;
  engine::CoroutineHandle _video;
};

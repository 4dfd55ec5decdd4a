// CrossPromoList: the horizontal row of promotion cells for the placement "default_list".
// Each time it becomes active it synchronises the placement (asking the server the first
// time) and, once the downloads are in, fills its cells in the server's order with the
// records whose files arrived; the number of cells bounds what is shown.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/coroutine.h"
#include "platform/engine/live_list.h"
#include "platform/engine/object.h"
#include "platform/gui/layout_group.h"
#include "services/cross_promo/cross_promo_container.h"
#include "services/cross_promo/cross_promo_item.h"

class CrossPromoList : public CrossPromoContainer {
 public:
  using LiveListOwner = CrossPromoList;  // found through _live, not by walking the objects
  void DownloadAllDoneCallBack() override;

  // The package names of the cells shown, in order.
  std::vector<std::string> ShownPackages() const;
  const std::vector<engine::Ref<CrossPromoItem>>& Cells() const { return _listCrossPromoItem; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Coroutine ShowSequence();
  void HideCells();

  std::vector<engine::Ref<CrossPromoItem>> _listCrossPromoItem;
  engine::Ref<engine::HorizontalLayoutGroup> _layoutGroup;
  engine::LiveList<CrossPromoList> _live{this};
};

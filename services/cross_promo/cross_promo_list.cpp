/*
 * Fills a fixed set of child cells with one placement's downloaded records. Awake collects the
 * cells, OnEnable starts the base class's synchronisation, and its all-done callback starts
 * ShowSequence. That takes the order from the server's list but the content from the saved
 * records. OnDisable clears _isInitCrossPromo, without which the next GetData would return early
 * and leave the cells hidden.
 */
#include "services/cross_promo/cross_promo_list.h"

#include "platform/engine/game_object.h"
#include "services/cross_promo/cross_promo_const.h"
#include "services/cross_promo/cross_promo_manager.h"

void CrossPromoList::Awake() {
  for (auto* item : GetComponentsInChildren<CrossPromoItem>(true)) _listCrossPromoItem.emplace_back(item);
  _layoutGroup = GetComponent<engine::HorizontalLayoutGroup>();
  HideCells();
}

void CrossPromoList::OnEnable() {
  Init(CrossPromoConst::PlacementDefault::DefaultList);
  GetData();
}

void CrossPromoList::OnDisable() {
  _isInitCrossPromo = false;
  HideCells();
}

void CrossPromoList::HideCells() {
  for (auto& cell : _listCrossPromoItem)
    if (cell) cell->gameObject()->SetActive(false);
}

void CrossPromoList::DownloadAllDoneCallBack() {
  // Downloads may finish after the row was disabled; the flag then stays false and the next
  // OnEnable fills the row.
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(ShowSequence());
  _isInitCrossPromo = true;
}

engine::Coroutine CrossPromoList::ShowSequence() {
  co_await engine::WaitForSecondsRealtime(0.1f);
  auto* manager = CrossPromoManager::Instance();
  if (!manager) co_return;
  auto& saved = manager->SavePromoData.DictionaryAllCrossPromo[_PlacementId];
  size_t next = 0;
  for (auto& record : _listCrossPromo) {
    if (next >= _listCrossPromoItem.size()) break;
    auto it = saved.find(record.package_name);
    // Tested before a cell is taken, so no gap appears: with A, B, C listed and B not downloaded,
    // C goes into the second cell.
    if (it == saved.end() || !it->second.download_success) continue;
    auto* cell = _listCrossPromoItem[next++].Get();
    if (!cell) continue;
    cell->gameObject()->SetActive(true);
    cell->Init(it->second);
  }
  // Cells past the last record may still show an earlier fill, so they are switched off.
  for (; next < _listCrossPromoItem.size(); ++next)
    if (auto* cell = _listCrossPromoItem[next].Get()) cell->gameObject()->SetActive(false);
  if (auto* layout = _layoutGroup.Get()) {
    layout->CalculateLayoutInputHorizontal();
    layout->CalculateLayoutInputVertical();
    layout->SetLayoutHorizontal();
    layout->SetLayoutVertical();
  }
}

std::vector<std::string> CrossPromoList::ShownPackages() const {
  std::vector<std::string> out;
  // A hidden cell keeps its last record, so having Data alone does not mean it is shown.
  for (auto& cell : _listCrossPromoItem)
    if (cell && cell->gameObject()->activeSelf() && cell->Data()) out.push_back(cell->Data()->package_name);
  return out;
}

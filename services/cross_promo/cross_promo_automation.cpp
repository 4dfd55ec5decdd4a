/*
 * Exposes the cross promotion's state to automation as the "crossPromo" field. Each read builds
 * the JSON afresh from the manager's saved data, the lists found in the scene and the callbacks
 * recorded by KXCrossPromo. Cell describes one entry of a list, with Showing deciding whether its
 * video or image is visible.
 */
#include "services/cross_promo/cross_promo_automation.h"

#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "services/cross_promo/cross_promo_const.h"
#include "services/cross_promo/cross_promo_list.h"
#include "services/cross_promo/cross_promo_manager.h"
#include "services/cross_promo/kx_cross_promo.h"

namespace {
using Json = engine::Automation::Json;

// A missing component counts as not showing, and so does one under an inactive parent.
bool Showing(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

Json Cell(const CrossPromoItem& item) {
  Json cell;
  const auto& data = item.Data();
  // A cell without data reports null for both members, so the keys are present either way.
  cell["package_name"] = data ? Json(data->package_name) : Json(nullptr);
  cell["type"] = data ? Json(data->type) : Json(nullptr);
  auto* cover = item.CoverObj.Get();
  auto* video = item.VideoObj.Get();
  auto* image = item.ImageObj.Get();
  // The order decides when several are active: a video already playing beneath an active cover is
  // reported as "cover". A video that is visible but not playing falls through to the image.
  if (cover && cover->activeInHierarchy())
    cell["showing"] = "cover";
  else if (Showing(video) && video->isPlaying())
    cell["showing"] = "video";
  else if (Showing(image) && image->sprite)
    cell["showing"] = "image";
  else
    cell["showing"] = "nothing";
  // Given whenever the cell has a video, even if the cover or image is what shows.
  cell["videoFrame"] = video ? Json(video->frame()) : Json(nullptr);
  return cell;
}

Json CrossPromoState() {
  Json s;
  // Looked up, not created: reading the state must not start anything.
  auto* manager = engine::FindObjectOfType<CrossPromoManager>(true);
  s["initialized"] = manager && manager->IsInitialized;
  s["domain"] = CrossPromoConst::ServerConfig::SERVER_DOMAIN();
  s["isOpenPackageDefault"] = KXCrossPromo::IsOpenPackageDefault();
  Json placements = Json::object();
  // Without a manager the placements stay an empty object and not null, so a script can look up
  // keys in the same way.
  if (manager)
    placements = ToJson(manager->SavePromoData)["DictionaryAllCrossPromo"];
  s["placements"] = placements;
  Json lists = Json::array();
  for (auto* list : engine::FindObjectsOfType<CrossPromoList>(true)) {
    Json l;
    l["path"] = list->gameObject()->Path();
    l["active"] = list->gameObject()->activeInHierarchy();
    l["placement"] = list->PlacementId();
    l["received"] = list->IsGetDataSuccess();
    Json cells = Json::array();
    // Tests the cell's own switch, not its parents', so the cells of a hidden list are still
    // reported, each with "showing" as "nothing".
    for (auto& cell : list->Cells())
      if (cell && cell->gameObject()->activeSelf()) cells.push_back(Cell(*cell));
    l["cells"] = cells;
    lists.push_back(l);
  }
  s["lists"] = lists;
  Json callbacks = Json::array();
  for (auto& raised : KXCrossPromo::Raised())
    callbacks.push_back({{"name", raised.name},
                         {"package_name", raised.info.package_name},
                         {"placement_id", raised.info.placement_id},
                         {"type", raised.info.type}});
  s["callbacks"] = callbacks;
  return s;
}
}  // namespace

void RegisterCrossPromoAutomation() { engine::Automation::RegisterStateField("crossPromo", CrossPromoState); }

/*
 * Builds a table asset in a fixed order, with its data text settled before Initialise is called.
 */
#include "game/data/table_loading.h"

std::shared_ptr<engine::SheetAsset> LoadTableAsset(const std::string& path, const std::string& overrideText) {
  auto asset = engine::SheetAsset::Load(path);
  if (!asset) asset = engine::SheetAsset::FromText(path, "{}");
  if (!overrideText.empty()) asset->SetDataText(overrideText);
  asset->Initialise();
  return asset;
}

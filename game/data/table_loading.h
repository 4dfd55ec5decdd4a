// The loading steps every table shares: load the sheet asset by path, let a non-empty
// override text replace its data, initialise it. Never null: a missing asset is
// reported and gives an empty workbook.
#pragma once

#include <memory>
#include <string>

#include "platform/sheets/sheet_asset.h"

std::shared_ptr<engine::SheetAsset> LoadTableAsset(const std::string& path, const std::string& overrideText);

/*
 * Keeps one placement's saved records and cached files in step with the server's list. GetData
 * either asks the server, whose answer passes through OnServerData to Synchronise, or runs
 * Synchronise on the list in memory. Synchronise works on the records held by CrossPromoManager,
 * deletes stale files and hands the rest to KXDownloader. Init must come first, because it sets
 * the placement id that the request and the saved records are keyed by.
 */
#include "services/cross_promo/cross_promo_container.h"

#include <filesystem>
#include <set>

#include "platform/engine/debug.h"
#include "platform/engine/object.h"
#include "services/cross_promo/cross_promo_helper.h"
#include "services/cross_promo/cross_promo_manager.h"
#include "services/cross_promo/kx_downloader.h"
#include "services/cross_promo/server_communication.h"

namespace {
bool CachedFileExists(const std::string& hash) {
  // Checked before the path is built; below, the error code makes a failed file query count as a
  // missing file instead of throwing.
  if (!CrossPromoHelper::IsCacheFileName(hash)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(CrossPromoHelper::GetSavePath(hash), ec);
}
}  // namespace

void CrossPromoContainer::Init(const std::string& placementId) {
  auto* manager = CrossPromoManager::Instance();
  if (!manager) return;
  if (!manager->IsInitialized) manager->Initialize();
  _PlacementId = placementId;
  manager->SavePromoData.DictionaryAllCrossPromo.try_emplace(placementId);
}

void CrossPromoContainer::GetData() {
  if (_isGetDataSuccess) {
    // The derived view sets this flag when it fills its cells, so a repeated call after that does
    // no work.
    if (!_isInitCrossPromo) Synchronise();
    return;
  }
  auto* server = ServerCommunication::Instance();
  if (!server) return;
  // The answer may arrive after the view is gone; the Ref then gives null and the answer is
  // dropped.
  engine::Ref<CrossPromoContainer> self(this);
  server->GetAPICrossData(
      _PlacementId,
      [self](const CrossPromoServerResponse& response) {
        if (auto* container = self.Get()) container->OnServerData(response);
      },
      [](const std::string& error) { engine::Debug::Log(error); });
}

void CrossPromoContainer::OnServerData(const CrossPromoServerResponse& response) {
  // _isGetDataSuccess stays false here, so the next GetData asks the server again.
  if (!response.success) {
    engine::Debug::Log("RESPON DATA FALSE");
    return;
  }
  _listCrossPromo = response.data;
  _isGetDataSuccess = true;
  Synchronise();
}

void CrossPromoContainer::Synchronise() {
  auto* manager = CrossPromoManager::Instance();
  auto* downloader = KXDownloader::Instance();
  if (!manager || !downloader) return;
  auto& saved = manager->SavePromoData.DictionaryAllCrossPromo[_PlacementId];
  std::vector<CrossPromoData> downloads;
  std::set<std::string> listed;
  for (auto& record : _listCrossPromo) {
    record.unique_hash = CrossPromoHelper::CreateUniqueHash(record.url_asset, _PlacementId, record.type);
    record.placement_id = _PlacementId;
    listed.insert(record.package_name);
    auto it = saved.find(record.package_name);
    if (it == saved.end()) {
      saved.emplace(record.package_name, record);
      downloads.push_back(record);
      continue;
    }
    CrossPromoData& entry = it->second;
    // A cached version 3 is kept against a listed 3 or 2 if its file is there; a listed 4, an
    // unfinished download or a missing file means a new download.
    if (entry.v >= record.v && entry.download_success && CachedFileExists(entry.unique_hash)) continue;
    // Deleted before the entry takes its new name: a changed URL gives another hash, and the old
    // file could no longer be found.
    downloader->DeleteFile(entry.unique_hash);
    downloads.push_back(record);
    entry.unique_hash = record.unique_hash;
    entry.v = record.v;
    entry.type = record.type;
    entry.url_asset = record.url_asset;
    entry.placement_id = record.placement_id;
    // Its file is gone until the new download lands: a view must not show it meanwhile,
    // nor after a failed download.
    entry.download_success = false;
  }
  // Packages no longer listed lose both file and record; erase returns the next position, so only
  // kept entries advance the iterator.
  for (auto it = saved.begin(); it != saved.end();) {
    if (listed.count(it->first)) {
      ++it;
      continue;
    }
    downloader->DeleteFile(it->second.unique_hash);
    it = saved.erase(it);
  }
  // With nothing to fetch the downloader is not called, so the view's callbacks are raised here.
  if (downloads.empty()) {
    DownloadOneDoneCallBack();
    DownloadAllDoneCallBack();
    return;
  }
  engine::Ref<CrossPromoContainer> self(this);
  downloader->Download(
      downloads, _PlacementId,
      [self] {
        if (auto* c = self.Get()) c->DownloadOneDoneCallBack();
      },
      [self] {
        if (auto* c = self.Get()) c->DownloadAllDoneCallBack();
      });
}

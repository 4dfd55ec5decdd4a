/*
 * Downloads the files of a placement in batches and reports progress through callbacks kept by
 * placement id. Download stores the callbacks and starts Batch, which sends a few requests, starts
 * Watch on the same request list, waits until the requests left in it are done, and then starts
 * the next Batch on the shared queue or runs the all-files callback. Watch takes finished requests
 * off the list and passes each success to FileArrived, which marks the records and runs the
 * first-file callback. The image and delete methods work on the cache files alone.
 */
#include "services/cross_promo/kx_downloader.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/image/image_codec.h"
#include "services/cross_promo/cross_promo_const.h"
#include "services/cross_promo/cross_promo_helper.h"
#include "services/cross_promo/cross_promo_manager.h"

namespace fs = std::filesystem;

namespace {
const char* Describe(const KXDownloader::Callback& fn) { return fn ? "Action" : "null"; }

// Runs a callback of the downloader; one that throws is logged, the download goes on.
void Run(const KXDownloader::Callback& fn) {
  if (!fn) return;
  // Runs a copy because the callback may call Download for the same placement, which replaces the
  // map entry fn refers to.
  auto copy = fn;
  try {
    copy();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[KXDownloader] A callback failed: ") + e.what());
  }
}

// The cache path of a record, or empty (with a log line) when its name or URL is refused.
std::string CheckedPath(const CrossPromoData& record) {
  if (!CrossPromoHelper::IsCacheFileName(record.unique_hash)) {
    engine::Debug::LogError("[KXDownloader] Refused file name outside the cache folder: " + record.unique_hash);
    return {};
  }
  if (!CrossPromoHelper::IsWebUrl(record.url_asset)) {
    engine::Debug::LogError("[KXDownloader] Refused download address (http or https only): " + record.url_asset);
    return {};
  }
  return CrossPromoHelper::GetSavePath(record.unique_hash);
}
}  // namespace

void KXDownloader::Download(const std::vector<CrossPromoData>& fileURLs, const std::string& placementId,
                            Callback oneCallback, Callback allCallback) {
  engine::Debug::Log(std::string("Check One Call Back: ") + Describe(oneCallback) + " " + Describe(allCallback));
  _dicOneCallback[placementId] = std::move(oneCallback);
  _dicAllCallback[placementId] = std::move(allCallback);
  // Clears the mark of an earlier download, so the first file of this one reports again.
  _dicFirstCallback[placementId] = false;
  auto queue = std::make_shared<std::deque<CrossPromoData>>(fileURLs.begin(), fileURLs.end());
  StartCoroutine(Batch(queue, placementId));
}

engine::Coroutine KXDownloader::Batch(Queue queue, std::string placementId) {
  auto requests = std::make_shared<std::vector<engine::WebRequestPtr>>();
  // Only requests actually sent take a slot; a refused record is popped and passed over. With a
  // limit of two, five good records go out as 2, 2 and 1; with one of them refused, as 2 and 2.
  while (static_cast<int>(requests->size()) < CrossPromoConst::Common::MaxConcurrentDownloads && !queue->empty()) {
    CrossPromoData record = queue->front();
    queue->pop_front();
    try {
      std::string path = CheckedPath(record);
      if (path.empty()) continue;
      engine::Debug::Log("+++SAVE PATH: " + path);
      fs::create_directories(CrossPromoHelper::FolderSavePath());
      auto request = engine::WebRequest::Get(record.url_asset);
      request->SetDownloadFile(path, true);
      request->SendWebRequest();
      engine::Debug::Log("Send Request Download: " + record.url_asset);
      requests->push_back(request);
    } catch (const std::exception&) {
      // A record whose request cannot be made is dropped from this download.
    }
  }
  StartCoroutine(Watch(requests, placementId));
  // The predicate holds a plain pointer: the list lives in this frame (and the watcher's),
  // and g++ 12 mishandles copies of shared pointers inside temporaries of a co_await.
  auto* list = requests.get();
  // Watch erases from this same list, so it only shrinks during the wait, and an empty one counts
  // as done. A batch with nothing sent therefore moves on as well.
  co_await engine::WaitUntil([list] {
    return std::all_of(list->begin(), list->end(), [](const engine::WebRequestPtr& r) { return r->isDone(); });
  });
  engine::Debug::Log("All Download Finish, remaining " + std::to_string(queue->size()));
  // Failed requests are done too, so the callback means that nothing is left to try, not that each
  // file arrived. It is looked up only now, so the callback of the latest Download of the
  // placement is the one that runs.
  if (queue->empty()) {
    auto it = _dicAllCallback.find(placementId);
    if (it != _dicAllCallback.end()) Run(it->second);
  } else {
    StartCoroutine(Batch(queue, placementId));
  }
}

engine::Coroutine KXDownloader::Watch(Requests requests, std::string placementId) {
  if (requests->empty()) co_await engine::NextFrame();
  while (!requests->empty()) {
    // The first request of the list that is done, in list order; one a frame.
    size_t index = 0;
    while (index < requests->size() && !(*requests)[index]->isDone()) ++index;
    if (index < requests->size()) {
      // Holds its own pointer, since the erase below drops the list's one while the request is
      // still read.
      engine::WebRequestPtr request = (*requests)[index];
      requests->erase(requests->begin() + static_cast<std::ptrdiff_t>(index));
      if (request->error().empty()) {
        engine::Debug::Log("Request download done: " + placementId + " " + request->url());
        FileArrived(placementId, request->url());
      } else {
        engine::Debug::LogWarning(request->url() + " | " + request->error());
      }
    }
    co_await engine::NextFrame();
  }
}

void KXDownloader::FileArrived(const std::string& placementId, const std::string& url) {
  // Without a manager only the marking is skipped; the callback still runs. Records are matched by
  // address, so two packages that share one URL are both marked by one arrival.
  if (auto* manager = CrossPromoManager::Instance()) {
    auto& placements = manager->SavePromoData.DictionaryAllCrossPromo;
    if (auto it = placements.find(placementId); it != placements.end())
      for (auto& [package, record] : it->second)
        if (record.url_asset == url) record.download_success = true;
  }
  if (!_dicFirstCallback[placementId]) {
    // Flagged first: the callback may start another download of the placement.
    _dicFirstCallback[placementId] = true;
    auto it = _dicOneCallback.find(placementId);
    if (it != _dicOneCallback.end()) Run(it->second);
  }
}

void KXDownloader::SetImage(engine::Image* image, const std::string& uniqueHash) {
  StartCoroutine(LoadImage(engine::Ref<engine::Image>(image), uniqueHash));
}

engine::Coroutine KXDownloader::LoadImage(engine::Ref<engine::Image> image, std::string uniqueHash) {
  engine::Debug::Log("[KXDownloader] Start loading image.");
  if (!CrossPromoHelper::IsCacheFileName(uniqueHash)) {
    engine::Debug::LogError("[KXDownloader] Refused file name outside the cache folder: " + uniqueHash);
    co_return;
  }
  std::ifstream file(CrossPromoHelper::GetSavePath(uniqueHash), std::ios::binary);
  if (!file) {
    engine::Debug::LogError("[KXDownloader] No cached file " + uniqueHash);
    co_return;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto texture = std::make_shared<engine::Texture>();
  texture->name = uniqueHash;
  // Starting content of 2 by 2 pixels at 4 bytes each, 16 bytes of 255. If the decode fails the
  // texture is dropped and the image keeps what it showed.
  texture->width = texture->height = 2;
  texture->pixels.assign(2 * 2 * 4, 255);
  // The engine:: prefix is needed: plain LoadImage would name this coroutine.
  if (!engine::LoadImage(*texture, bytes)) {
    engine::Debug::LogError("[KXDownloader] The cached file " + uniqueHash + " is not an image");
    co_return;
  }
  auto* target = image.Get();
  if (!target) co_return;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = uniqueHash;
  sprite->texture = texture;
  target->sprite = sprite;
  // Activated last, so a hidden object appears with its picture already set.
  target->gameObject()->SetActive(true);
}

void KXDownloader::DeleteFile(const std::string& uniqueHash) {
  try {
    // Checked before a path is built, so a refused name never reaches the file system calls.
    // Standard exceptions those throw end up in the log, not with the caller.
    if (!CrossPromoHelper::IsCacheFileName(uniqueHash)) {
      engine::Debug::LogError("[KXDownloader] Refused file name outside the cache folder: " + uniqueHash);
      return;
    }
    fs::path path = CrossPromoHelper::GetSavePath(uniqueHash);
    if (fs::exists(path)) {
      fs::remove(path);
    } else {
      engine::Debug::Log("NOT FOUND FILE " + uniqueHash);
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[KXDownloader] ") + e.what());
  }
}

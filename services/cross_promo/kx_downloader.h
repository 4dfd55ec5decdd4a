// KXDownloader: fetches the files of cross promotion into the cache folder, at most two
// at a time, marks the cached records downloaded, and tells the placement when its first
// file and when all of its files are in. It also shows a cached image in an Image and
// deletes cached files. All work runs as coroutines on its own persistent object.
// Files land only inside the cache folder: a record whose name would leave it, or whose
// URL is not http(s), is refused with a log line.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/coroutine.h"
#include "platform/gui/graphic.h"
#include "platform/web/web_request.h"
#include "services/common/persistent_lazy_singleton.h"
#include "services/cross_promo/cross_promo_data.h"

class KXDownloader : public PersistentLazySingleton<KXDownloader> {
 public:
  using Callback = std::function<void()>;

  // Queues the records in order and starts downloading them for the placement; the
  // callbacks replace earlier ones of the placement and may be unset.
  void Download(const std::vector<CrossPromoData>& fileURLs, const std::string& placementId, Callback oneCallback,
                Callback allCallback);
  // Decodes the cached file into a sprite for image and activates the image's object.
  void SetImage(engine::Image* image, const std::string& uniqueHash);
  // Deletes one cached file ("NOT FOUND FILE " + hash when there is none).
  void DeleteFile(const std::string& uniqueHash);

 private:
  using Queue = std::shared_ptr<std::deque<CrossPromoData>>;
  using Requests = std::shared_ptr<std::vector<engine::WebRequestPtr>>;
  engine::Coroutine Batch(Queue queue, std::string placementId);
  engine::Coroutine Watch(Requests requests, std::string placementId);
  engine::Coroutine LoadImage(engine::Ref<engine::Image> image, std::string uniqueHash);
  void FileArrived(const std::string& placementId, const std::string& url);

  std::map<std::string, Callback> _dicOneCallback;
  std::map<std::string, Callback> _dicAllCallback;
  std::map<std::string, bool> _dicFirstCallback;
};

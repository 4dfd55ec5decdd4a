/*
 * Makes tree assets either from JSON already in memory or by path through the Resources cache.
 */
#include "platform/bt/tree_asset.h"

#include "platform/engine/debug.h"
#include "platform/engine/resources.h"

namespace bt {

// Goes round the cache: two calls with the same name give two separate assets.
std::shared_ptr<const TreeAsset> TreeAsset::FromJson(std::string name, nlohmann::json json) {
  auto asset = std::make_shared<TreeAsset>();
  asset->name = std::move(name);
  asset->json = std::move(json);
  return asset;
}

std::shared_ptr<const TreeAsset> TreeAsset::Load(const std::string& path) {
  // The static's initialiser runs once, on the first Load, so the loader is in place before
  // Resources is asked for a TreeAsset.
  static const bool registered = [] {
    engine::Resources::RegisterLoader<TreeAsset>([](const std::string& p) -> std::shared_ptr<TreeAsset> {
      auto json = engine::Resources::LoadJson(p);
      if (!json) {
        engine::Debug::LogError("Behavior tree asset '" + p + "' not found or not JSON");
        return nullptr;
      }
      auto asset = std::make_shared<TreeAsset>();
      asset->name = p;
      asset->json = std::move(*json);
      return asset;
    });
    return true;
  }();
  (void)registered;
  return engine::Resources::Load<TreeAsset>(path);
}

}  // namespace bt

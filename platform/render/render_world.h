// Per-engine registry of everything a renderer draws: the enabled cameras, renderers,
// lights, particle systems and health-bar overlays on active objects, in the order they
// were enabled. Components add themselves on enable and leave on disable, so a GL
// renderer walks these lists instead of the whole scene. Reach it through
// RenderWorld::Get() (Engine::Subsystem<RenderWorld>()).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class MeshRenderer;
class TextMesh;
class TrailRenderer;
class Light;
class ParticleSystem;
class HealthbarOverlay;
class BlobShadow;

template <class T>
class Registry {
 public:
  void Add(T* item) {
    if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
    _items.push_back(item);
  }
  void Remove(T* item) { std::erase(_items, item); }
  const std::vector<T*>& items() const { return _items; }
  size_t size() const { return _items.size(); }

 private:
  std::vector<T*> _items;
};

class RenderWorld {
 public:
  // The running engine's; found without a subsystem look-up once it exists (cameras and
  // health bars ask every frame).
  static RenderWorld& Get();

  RenderWorld();
  ~RenderWorld();
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  Registry<Camera> cameras;
  Registry<MeshRenderer> meshRenderers;
  Registry<TextMesh> textMeshes;
  Registry<TrailRenderer> trailRenderers;
  Registry<Light> lights;
  Registry<ParticleSystem> particleSystems;
  Registry<HealthbarOverlay> healthbarOverlays;
  Registry<BlobShadow> blobShadows;

  // Enabled cameras by depth (lowest draws first); ties keep enabling order.
  std::vector<Camera*> CamerasByDepth() const;

 private:
  static inline RenderWorld* s_current = nullptr;
};

}  // namespace engine

#include "platform/gui/ui_parts.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"

namespace engine {

namespace {
// The map is swept when it has grown to twice what the last sweep kept, plus this.
constexpr size_t kSweepSlack = 4096;

// A component marked for destruction is noted with id 0 (ids start at 1): marking one reads
// the object again, so its parts leave it out at once, as GetComponent does.
unsigned long NotedId(const Component& c) { return c.destroyPending() ? 0 : c.InstanceId(); }

bool SameList(const UiPartsOfObject& parts, const GameObject* go) {
  const auto& live = go->components();
  if (parts.objectId != go->InstanceId() || live.size() != parts.components.size()) return false;
  for (size_t i = 0; i < live.size(); ++i)
    if (live[i].get() != parts.components[i] || NotedId(*live[i]) != parts.componentIds[i]) return false;
  return true;
}

void Read(UiPartsOfObject& parts, const GameObject* go) {
  parts.objectId = go->InstanceId();
  parts.components.clear();
  parts.componentIds.clear();
  for (auto& c : go->components()) {
    parts.components.push_back(c.get());
    parts.componentIds.push_back(NotedId(*c));
  }
  // The same answers as GetComponent / GetComponents give now.
  parts.canvas = go->GetComponent<Canvas>();
  parts.rect = go->GetComponent<RectTransform>();
  parts.mask = go->GetComponent<RectMask2D>();
  parts.groups = go->GetComponents<CanvasGroup>();
  parts.graphics = go->GetComponents<Graphic>();
}
}  // namespace

UiParts& UiParts::Get() { return Engine::Get().Subsystem<UiParts>(); }

const UiPartsOfObject& UiParts::Of(const GameObject* go) {
  if (_walks == 0 && _byObject.size() >= _sweepAt) Sweep();
  Recent& recent = _recent[(reinterpret_cast<uintptr_t>(go) >> 4) & (kRecent - 1)];
  if (recent.object != go) recent = {go, &_byObject[go]};
  UiPartsOfObject& parts = *recent.parts;
  const uint64_t version = Engine::SearchVersion();
  if (parts.checkedAt != version) {
    if (!SameList(parts, go)) Read(parts, go);
    parts.checkedAt = version;
  }
  parts.lastUsed = _clock;
  return parts;
}

void UiParts::Sweep() {
  const uint32_t since = _clock;
  std::erase_if(_byObject, [since](const auto& entry) { return entry.second.lastUsed < since; });
  std::fill(_recent.begin(), _recent.end(), Recent{});
  ++_clock;
  _sweepAt = 2 * _byObject.size() + kSweepSlack;
}

}  // namespace engine

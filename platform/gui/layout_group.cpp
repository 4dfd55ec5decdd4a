/*
 * Lays a row out in two stages: one gathers the active children and their sizes, the other writes
 * anchors, size deltas and positions from them. Entry i of _children belongs to entry i of _sizes,
 * and both lists are kept between calls. LayoutNow gathers afresh, while the setters called alone
 * gather again only when the two lengths differ.
 */
#include "platform/gui/layout_group.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/gui/rect_transform.h"

namespace engine {

namespace {
float ColumnFraction(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}
float RowFraction(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}
}  // namespace

std::vector<RectTransform*> HorizontalLayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (auto* child : transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf() || go->IsDestroyPending()) continue;
    if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  _children = Children();
  _sizes.clear();
  for (auto* c : _children) _sizes.push_back(c->size());
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
  // An empty list is gathered again too, since two lengths of zero do not show that the gathering
  // ever ran.
  if (_sizes.size() != _children.size() || _children.empty()) CalculateLayoutInputHorizontal();
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
  if (_sizes.size() != _children.size()) CalculateLayoutInputHorizontal();
  UiRect own = RectTransform::CanvasRectOf(gameObject());
  float available = own.width - padding.left - padding.right;
  size_t n = _children.size();
  std::vector<float> widths;
  for (auto& s : _sizes) widths.push_back(s.x);
  // Equal shares of what the gaps leave: 320 available, three children and spacing 10 give (320 -
  // 20) / 3 = 100 each. The test of n keeps the division off zero.
  if (childControlWidth && childForceExpandWidth && n > 0)
    std::fill(widths.begin(), widths.end(), std::max(0.0f, (available - spacing * float(n - 1)) / float(n)));
  float total = 0;
  for (float w : widths) total += w;
  if (n > 1) total += spacing * float(n - 1);
  // A row wider than the space has no spare width, so it starts at the left padding whatever the
  // alignment and runs over on the right.
  float x = padding.left + std::max(0.0f, available - total) * ColumnFraction(childAlignment);
  for (size_t i = 0; i < n; ++i) {
    RectTransform* c = _children[i];
    c->anchorMin.x = c->anchorMax.x = 0.0f;
    c->sizeDelta.x = widths[i];
    c->anchoredPosition.x = x + widths[i] * c->pivot.x;
    x += widths[i] + spacing;
  }
}

void HorizontalLayoutGroup::SetLayoutVertical() {
  if (_sizes.size() != _children.size()) CalculateLayoutInputHorizontal();
  UiRect own = RectTransform::CanvasRectOf(gameObject());
  float available = own.height - padding.top - padding.bottom;
  for (size_t i = 0; i < _children.size(); ++i) {
    RectTransform* c = _children[i];
    float h = _sizes[i].y;
    if (childControlHeight && childForceExpandHeight) h = std::max(0.0f, available);
    else if (childControlHeight) h = std::min(h, std::max(0.0f, available));
    c->anchorMin.y = c->anchorMax.y = 1.0f;
    c->sizeDelta.y = h;
    float top = padding.top + std::max(0.0f, available - h) * RowFraction(childAlignment);
    // Counted down from the parent's top edge, hence negative: a height of 40 centred in 100
    // without padding has top 30, and with pivot 0.5 lands at -50.
    c->anchoredPosition.y = -top - h * (1.0f - c->pivot.y);
  }
}

void HorizontalLayoutGroup::LayoutNow() {
  CalculateLayoutInputHorizontal();
  CalculateLayoutInputVertical();
  SetLayoutHorizontal();
  SetLayoutVertical();
}

}  // namespace engine

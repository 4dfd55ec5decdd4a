// Builds small UI trees on a fresh engine and taps them through the input injector.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/input/input.h"
#include "tests/support/engine_fixture.h"

class GuiTest : public testing_support::EngineTest {
 protected:
  engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return go;
  }
  // An element of the given size whose centre sits at a canvas point.
  static engine::RectTransform* Place(engine::GameObject* go, glm::vec2 center, glm::vec2 size) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    if (!rt) rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->anchoredPosition = center;
    return rt;
  }
  engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name, glm::vec2 center, glm::vec2 size) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    Place(go, center, size);
    go->AddComponent<engine::Image>();
    return go;
  }
  // A button that counts its clicks into *clicks.
  engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, glm::vec2 center, int* clicks,
                             glm::vec2 size = {200, 100}) {
    auto* go = MakeImage(parent, name, center, size);
    auto* b = go->AddComponent<engine::Button>();
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  void Tap(glm::vec2 p) {
    engine::InputInjector::TouchDown(p);
    Step();
    engine::InputInjector::TouchUp(p);
    Step();
  }
};

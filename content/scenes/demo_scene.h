// "Demo": a small scene that shows the engine at work until the game's own scenes take
// over the start: a camera over a floor with lit shapes turning and bobbing on tweens and
// coroutines, a comet with a trail, a world sign, a health bar, a spark fountain, and a
// UI title with a button that counts its taps and clicks.
#pragma once

namespace content {

void RegisterDemoScene();

// Where the demo puts things, for the checks that look at its picture.
struct DemoLayout {
  static constexpr float kBackground[3] = {0.10f, 0.14f, 0.22f};
  static constexpr float kButton[3] = {0.95f, 0.55f, 0.15f};
  // The button's centre and size in reference canvas units (1080x1920, origin bottom-left).
  static constexpr float kButtonCenter[2] = {540.0f, 260.0f};
  static constexpr float kButtonSize[2] = {520.0f, 170.0f};
};

}  // namespace content

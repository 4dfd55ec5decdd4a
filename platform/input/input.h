// Touch, pointer and key input as the game reads it, one finger being the mouse on the
// desktop. Backends (the desktop window, headless scripts, tests) feed events through
// InputInjector; the engine applies them at the start of each frame, one press or release
// per frame so that no Began or Ended phase is ever lost.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { None, Escape, Space, Return, Backspace, Tab, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
                     UpArrow, DownArrow, LeftArrow, RightArrow, A, D, S, W };

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static glm::vec2 mousePosition();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
  // Off: while one finger is down, presses of other fingers are ignored (one touch at a
  // time). On by default; a new engine turns it back on.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Engine side.
  static void BeginFrame();
  static void Reset();
};

// One event as a backend handed it over (what a session recorder keeps).
struct InjectedInput {
  enum Kind { Down, Move, Up, KeyDown, KeyUp } kind = Down;
  glm::vec2 point{0.0f};
  int fingerId = 0;
  KeyCode key = KeyCode::None;
};

// The name of a key as the automation protocol writes it ("Escape", "F1", "A"), and back
// (None for a name it does not know).
const char* KeyName(KeyCode key);
KeyCode KeyFromName(const std::string& name);

class InputInjector {
 public:
  static void TouchDown(const glm::vec2& screenPoint, int fingerId = 0);
  static void TouchMove(const glm::vec2& screenPoint, int fingerId = 0);
  static void TouchUp(const glm::vec2& screenPoint, int fingerId = 0);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static bool HasPending();
  // Sees every event as it is handed over, before the engine applies it; one observer at
  // a time, an empty function to stop.
  static void SetObserver(std::function<void(const InjectedInput&)> observer);
};

}  // namespace engine

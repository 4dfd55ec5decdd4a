/*
 * Turns a queue of injected events into the touch, mouse and key state the game polls.
 * InputInjector tells the observer and appends to the queue; the events reach the getters only in
 * Input::BeginFrame, which first ages last frame's state and then applies the queue in arrival
 * order. Mouse button 0 has no state of its own: it is read from the touch of finger 0.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <set>

namespace engine {

namespace {
enum class EventKind { Down, Move, Up, KeyDown, KeyUp };
struct Event {
  EventKind kind;
  glm::vec2 point{0.0f};
  int finger = 0;
  KeyCode key = KeyCode::None;
};

struct InputState {
  std::deque<Event> queue;
  std::vector<Touch> touches;
  glm::vec2 mouse{0.0f};
  // `held` carries over from frame to frame, while `down` and `up` are emptied by BeginFrame and
  // hold only the current frame's changes.
  std::set<KeyCode> held, down, up;
  bool multiTouch = true;
};
InputState& S() {
  static InputState s;
  return s;
}

// The pointer is into the touches vector, so it is good only until a touch is added or erased.
Touch* FindTouch(int finger) {
  for (auto& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
  auto& t = S().touches;
  // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so
  // compare with touchCount first.
  if (i < 0 || i >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<size_t>(i)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
glm::vec2 Input::mousePosition() { return S().mouse; }

bool Input::GetMouseButtonDown(int b) {
  if (b != 0) return false;
  Touch* t = FindTouch(0);
  return t && t->phase == TouchPhase::Began;
}
// True from the frame of the press on, and already false in the frame of the release, when
// GetMouseButtonUp turns true.
bool Input::GetMouseButton(int b) {
  if (b != 0) return false;
  Touch* t = FindTouch(0);
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonUp(int b) {
  if (b != 0) return false;
  Touch* t = FindTouch(0);
  return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}
bool Input::GetKeyDown(KeyCode k) { return S().down.count(k) > 0; }
bool Input::GetKey(KeyCode k) { return S().held.count(k) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().up.count(k) > 0; }
bool Input::anyKeyDown() { return !S().down.empty() || GetMouseButtonDown(0); }

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

// Also drops queued events and turns multi-touch back on; the observer is kept outside this state
// and stays.
void Input::Reset() { S() = InputState{}; }

void Input::BeginFrame() {
  auto& s = S();
  // No finger on the screen, no key pressed or released and nothing queued: nothing to do.
  if (s.touches.empty() && s.down.empty() && s.up.empty() && s.queue.empty()) return;
  // Last frame's releases are gone; moves from last frame become stationary.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  s.down.clear();
  s.up.clear();
  std::set<int> changed;  // fingers pressed or released this frame
  while (!s.queue.empty()) {
    Event e = s.queue.front();
    if (e.kind == EventKind::Down || e.kind == EventKind::Up) {
      // Leaving before the pop keeps this event and those behind it queued in order. A Down and an
      // Up of finger 0 that arrive together give Began in this frame and Ended in the next, and
      // the touch is erased at the start of the one after.
      if (changed.count(e.finger)) break;  // the next press or release waits a frame
    }
    if (e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp) {
      // Likewise a key tapped within one frame is in `down` now and in `up` next frame.
      if (s.down.count(e.key) || s.up.count(e.key)) break;
    }
    s.queue.pop_front();
    switch (e.kind) {
      case EventKind::Down: {
        // One touch at a time: a second finger's press (and so its moves and release) is dropped.
        if (!s.multiTouch && std::any_of(s.touches.begin(), s.touches.end(),
                                         [&](const Touch& t) { return t.fingerId != e.finger; }))
          break;
        changed.insert(e.finger);
        // A press of a finger already listed restarts its touch, so finger ids stay unique, as
        // FindTouch needs.
        if (Touch* t = FindTouch(e.finger)) {
          t->position = e.point;
          t->phase = TouchPhase::Began;
        } else {
          s.touches.push_back(Touch{e.finger, e.point, glm::vec2(0.0f), TouchPhase::Began});
        }
        break;
      }
      case EventKind::Move:
        if (Touch* t = FindTouch(e.finger)) {
          // Adds up the frame's moves: from x 10, moves to 13 and 18 leave a delta of 3 + 5 = 8.
          t->deltaPosition += e.point - t->position;
          t->position = e.point;
          // Began is kept, or a press that moves in its first frame would be missed by
          // GetMouseButtonDown.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
      case EventKind::Up:
        if (Touch* t = FindTouch(e.finger)) {
          // Marked only when the touch exists, so the release of a dropped press does not hold up
          // the queue.
          changed.insert(e.finger);
          t->deltaPosition += e.point - t->position;
          t->position = e.point;
          t->phase = TouchPhase::Ended;
        }
        break;
      case EventKind::KeyDown:
        // A repeated KeyDown of a held key is not a new press.
        if (!s.held.count(e.key)) s.down.insert(e.key);
        s.held.insert(e.key);
        break;
      case EventKind::KeyUp:
        s.held.erase(e.key);
        s.up.insert(e.key);
        break;
    }
    // Needs no touch, so finger 0 moves the mouse position even while nothing is pressed.
    if (e.finger == 0 && e.kind != EventKind::KeyDown && e.kind != EventKind::KeyUp) s.mouse = e.point;
  }
}

namespace {
std::function<void(const InjectedInput&)>& Observer() {
  static std::function<void(const InjectedInput&)> observer;
  return observer;
}

void Observe(InjectedInput::Kind kind, const glm::vec2& p, int finger, KeyCode key) {
  if (auto& o = Observer()) o(InjectedInput{kind, p, finger, key});
}

constexpr std::pair<KeyCode, const char*> kKeyNames[] = {
    {KeyCode::Escape, "Escape"}, {KeyCode::Space, "Space"}, {KeyCode::Return, "Return"},
    {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"}, {KeyCode::F1, "F1"}, {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"}, {KeyCode::F4, "F4"}, {KeyCode::F5, "F5"}, {KeyCode::F6, "F6"}, {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"}, {KeyCode::F9, "F9"}, {KeyCode::F10, "F10"}, {KeyCode::F11, "F11"}, {KeyCode::F12, "F12"},
    {KeyCode::UpArrow, "UpArrow"}, {KeyCode::DownArrow, "DownArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightArrow, "RightArrow"}, {KeyCode::A, "A"}, {KeyCode::D, "D"}, {KeyCode::S, "S"}, {KeyCode::W, "W"},
};
}  // namespace

const char* KeyName(KeyCode key) {
  for (auto& [k, name] : kKeyNames)
    if (k == key) return name;
  return "None";
}

KeyCode KeyFromName(const std::string& name) {
  // The match is exact, case included: "escape" gives None.
  for (auto& [k, n] : kKeyNames)
    if (name == n) return k;
  return KeyCode::None;
}

void InputInjector::TouchDown(const glm::vec2& p, int f) {
  Observe(InjectedInput::Down, p, f, KeyCode::None);
  S().queue.push_back({EventKind::Down, p, f});
}
void InputInjector::TouchMove(const glm::vec2& p, int f) {
  Observe(InjectedInput::Move, p, f, KeyCode::None);
  S().queue.push_back({EventKind::Move, p, f});
}
void InputInjector::TouchUp(const glm::vec2& p, int f) {
  Observe(InjectedInput::Up, p, f, KeyCode::None);
  S().queue.push_back({EventKind::Up, p, f});
}
void InputInjector::KeyDown(KeyCode k) {
  Observe(InjectedInput::KeyDown, {}, 0, k);
  S().queue.push_back({EventKind::KeyDown, {}, 0, k});
}
void InputInjector::KeyUp(KeyCode k) {
  Observe(InjectedInput::KeyUp, {}, 0, k);
  S().queue.push_back({EventKind::KeyUp, {}, 0, k});
}
bool InputInjector::HasPending() { return !S().queue.empty(); }
void InputInjector::SetObserver(std::function<void(const InjectedInput&)> observer) { Observer() = std::move(observer); }

}  // namespace engine

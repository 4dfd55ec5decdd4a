/*
 * Opens an SDL window with an OpenGL context and ties it to the engine's frame through three stage
 * handlers: PumpEvents turns SDL events into input and application notices, BeginFrame clears the
 * back buffer, and Present saves the screenshots asked for and swaps. The size in _width and
 * _height is in drawable pixels; it is refreshed on a resize and shared by the viewport, the mouse
 * mapping and ReadPixels. PaceFrame is hooked to no stage, so whoever runs the loop has to call
 * it.
 */
#include "platform/desktop/desktop_window.h"

#include <GL/glcorearb.h>
#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/input/input.h"

namespace engine {

namespace {
// Keys outside this list give None, which PumpEvents drops.
KeyCode MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    case SDLK_F5: return KeyCode::F5;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}
}  // namespace

DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::Open(const DesktopWindowOptions& o) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    _error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  // SDL reads these when it creates the window and the context, so they must be set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  _window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!_window) {
    _error = std::string("cannot open a window: ") + SDL_GetError();
    // Undone by hand, because Close leaves the subsystems alone when there is no window.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  _gl = SDL_GL_CreateContext(_window);
  if (!_gl) {
    _error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(_window, _gl);
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  // The drawable can differ from the size asked for, so the real one is read back before anything
  // relies on it.
  SDL_GL_GetDrawableSize(_window, &_width, &_height);
  Screen::SetResolution(_width, _height);
  Debug::Log(std::string("Window ") + std::to_string(_width) + "x" + std::to_string(_height) + ", OpenGL " +
             reinterpret_cast<const char*>(glGetString(GL_VERSION)));

  Engine& e = Engine::Get();
  _inputStage = e.AddStageHandler(FrameStage::Input, [this] { PumpEvents(); });
  // Presenting is the last render step: renderers registered before the window draw first.
  _beginStage = e.AddStageHandler(FrameStage::Render, [this] { BeginFrame(); }, kBeginOrder);
  _presentStage = e.AddStageHandler(FrameStage::Render, [this] { Present(); }, kPresentOrder);
  _lastFrameTicks = SDL_GetPerformanceCounter();
  return true;
}

// Each handle is tested and then cleared, so this works on a half-opened window and when called
// again, as the destructor does after an explicit Close.
void DesktopWindow::Close() {
  if (Engine::Exists()) {
    if (_inputStage) Engine::Get().RemoveStageHandler(_inputStage);
    if (_presentStage) Engine::Get().RemoveStageHandler(_presentStage);
    if (_beginStage) Engine::Get().RemoveStageHandler(_beginStage);
  }
  _inputStage = _presentStage = _beginStage = 0;
  if (_gl) SDL_GL_DeleteContext(_gl);
  _gl = nullptr;
  if (_window) {
    SDL_DestroyWindow(_window);
    // Tied to the window so that each successful SDL_InitSubSystem is matched by one quit.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  _window = nullptr;
}

void DesktopWindow::AddEventFilter(std::function<bool(const void*)> filter) { _filters.push_back(std::move(filter)); }

void DesktopWindow::PumpEvents() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    bool taken = false;
    // The filter is called on the left of the ||, so every filter sees the event even when an
    // earlier one has taken it.
    for (auto& f : _filters) taken = f(&ev) || taken;
    // Window-level events always reach the application, even when a console took them.
    auto toScreen = [this](int x, int y) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(_window, &ww, &wh);
      float sx = ww > 0 ? static_cast<float>(_width) / static_cast<float>(ww) : 1.0f;
      float sy = wh > 0 ? static_cast<float>(_height) / static_cast<float>(wh) : 1.0f;
      // SDL counts y from the top, the game from the bottom. With a window of 800x600 and a
      // drawable of 1600x1200, a click at (100, 50) becomes (200, 1100).
      return glm::vec2(static_cast<float>(x) * sx, static_cast<float>(_height) - static_cast<float>(y) * sy);
    };
    switch (ev.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
          case SDL_WINDOWEVENT_MINIMIZED: Application::NotifyPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: Application::NotifyPause(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            SDL_GL_GetDrawableSize(_window, &_width, &_height);
            Screen::SetResolution(_width, _height);
            break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Only a press no filter took starts a touch. Moves and the release then go by _mouseDown
        // alone, so a drag begun in the game still ends when it is let go over the console.
        if (!taken && ev.button.button == SDL_BUTTON_LEFT) {
          _mouseDown = true;
          InputInjector::TouchDown(toScreen(ev.button.x, ev.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (_mouseDown) InputInjector::TouchMove(toScreen(ev.motion.x, ev.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (_mouseDown && ev.button.button == SDL_BUTTON_LEFT) {
          _mouseDown = false;
          InputInjector::TouchUp(toScreen(ev.button.x, ev.button.y));
        }
        break;
      case SDL_KEYDOWN:
        if (!taken && !ev.key.repeat)
          if (KeyCode k = MapKey(ev.key.keysym.sym); k != KeyCode::None) InputInjector::KeyDown(k);
        break;
      case SDL_KEYUP:
        // Passed on even when a filter took it: a key pressed before the console got the keyboard
        // would otherwise stay down for the game.
        if (KeyCode k = MapKey(ev.key.keysym.sym); k != KeyCode::None) InputInjector::KeyUp(k);
        break;
      default: break;
    }
  }
}

// Clears and swaps by itself, without the Render stage; screenshots asked for stay queued until
// the next Present.
void DesktopWindow::PresentPlain(float r, float g, float b) {
  if (!_window) return;
  glViewport(0, 0, _width, _height);
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(_window);
}

void DesktopWindow::BeginFrame() {
  glViewport(0, 0, _width, _height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Only notes the path, so the picture is taken once the frame is fully drawn.
void DesktopWindow::RequestScreenshot(const std::string& pngPath) { _pendingScreenshots.push_back(pngPath); }

void DesktopWindow::Present() {
  if (!_window) return;
  // The back buffer holds this frame until the swap: capture it first.
  for (auto& path : _pendingScreenshots) {
    std::string err;
    if (!SaveScreenshot(path, &err)) Debug::LogError("Screenshot failed: " + err);
    else Debug::Log("Screenshot saved to " + path);
  }
  _pendingScreenshots.clear();
  SDL_GL_SwapWindow(_window);
}

void DesktopWindow::PaceFrame() {
  int fps = Application::targetFrameRate();
  // A target of zero or less means none was set, and 60 is used.
  if (fps <= 0) fps = 60;
  unsigned long long freq = SDL_GetPerformanceFrequency();
  unsigned long long frame = freq / static_cast<unsigned long long>(fps);
  unsigned long long now = SDL_GetPerformanceCounter();
  if (now - _lastFrameTicks < frame) {
    // Turns the ticks left into whole milliseconds, rounded down. At 1,000,000 ticks a second and
    // 60 fps a frame is 16666 ticks; after 10000 of them, 6666 are left and the delay is 6 ms.
    SDL_Delay(static_cast<Uint32>((frame - (now - _lastFrameTicks)) * 1000 / freq));
  }
  // Read again after the delay, so the next frame is measured from the wake-up and time lost here
  // is not made up later.
  _lastFrameTicks = SDL_GetPerformanceCounter();
}

std::vector<unsigned char> DesktopWindow::ReadPixels() const {
  std::vector<unsigned char> rows(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
  // The empty result is how SaveScreenshot learns that there is no window.
  if (!_window) return {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The back buffer's content is undefined after a swap, so this has to be called between drawing
  // and swapping.
  glReadBuffer(GL_BACK);
  std::vector<unsigned char> bottomUp(rows.size());
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  size_t stride = static_cast<size_t>(_width) * 4;
  // OpenGL gives the bottom row first and image files want the top one: at a height of 3, row 0 is
  // copied from row 2.
  for (int y = 0; y < _height; ++y)
    std::copy_n(bottomUp.data() + static_cast<size_t>(_height - 1 - y) * stride, stride, rows.data() + static_cast<size_t>(y) * stride);
  return rows;
}

bool DesktopWindow::SaveScreenshot(const std::string& path, std::string* error) const {
  auto pixels = ReadPixels();
  if (pixels.empty()) {
    if (error) *error = "no window";
    return false;
  }
  if (!stbi_write_png(path.c_str(), _width, _height, 4, pixels.data(), _width * 4)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace engine

// The desktop window: an SDL2 window with an OpenGL 3.3 core context. Mouse presses and
// moves become the first touch (origin bottom-left, in the engine's screen pixels), Escape
// is the back key, closing the window quits through the application, focus loss and
// minimising become focus and pause notifications. Renderers draw into it from the
// engine's Render stage; the window swaps buffers after them.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct DesktopWindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Merge Battle";
  bool vsync = true;
};

class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Opens the window and hooks it into the engine's frame (input and present). Returns
  // false, with the reason in error(), where no display or GL 3.3 context is available.
  bool Open(const DesktopWindowOptions& options);
  // Shows a plain frame of one colour at once (the start-up screen while the renderer
  // and the first scene get ready); needs no shader.
  void PresentPlain(float r, float g, float b);
  void Close();
  bool isOpen() const { return _window != nullptr; }
  const std::string& error() const { return _error; }
  SDL_Window* sdlWindow() const { return _window; }
  void* glContext() const { return _gl; }

  // Drawable size in pixels; the engine's Screen follows it.
  int width() const { return _width; }
  int height() const { return _height; }

  // Every SDL event is shown to these first (the debug console); returning true means the
  // event was taken and the game does not see it.
  void AddEventFilter(std::function<bool(const void* sdlEvent)> filter);

  // Render-stage order of the buffer swap; renderers use smaller orders.
  static constexpr int kPresentOrder = 1000;
  static constexpr int kBeginOrder = -1000;

  // Saves the next presented frame as a PNG.
  void RequestScreenshot(const std::string& pngPath);

  // Reads the frame being drawn (before the swap) as RGBA rows from the top.
  std::vector<unsigned char> ReadPixels() const;
  bool SaveScreenshot(const std::string& pngPath, std::string* error = nullptr) const;

  // Sleeps what is left of the frame for the application's target frame rate.
  void PaceFrame();

 private:
  void PumpEvents();
  void Present();
  void BeginFrame();

  SDL_Window* _window = nullptr;
  void* _gl = nullptr;
  int _width = 0, _height = 0;
  bool _mouseDown = false;
  std::string _error;
  int _inputStage = 0, _presentStage = 0, _beginStage = 0;
  unsigned long long _lastFrameTicks = 0;
  std::vector<std::function<bool(const void*)>> _filters;
  std::vector<std::string> _pendingScreenshots;
};

}  // namespace engine

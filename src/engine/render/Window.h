#pragma once
// The window and its OpenGL ES 3.0 context, on SDL. Offscreen windows have GL
// and no display (headless runs, tests). PollEvents hands touches, the mouse
// (as finger 0), keys, the wheel and typed text to Input, and reports window events.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class Input;

struct WindowOptions {
  std::string title = "Hemline";
  Vec2i size{1280, 720};
  // SDL's offscreen driver: a GL context and no display.
  bool offscreen = false;
  bool resizable = true;
};

enum class WindowEvent { QuitRequested, Minimised, Restored, FocusLost, FocusGained, Resized };

class Window {
 public:
  // Opens the window with a current context and vsync off; throws InvalidOperationError naming the reason.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void MakeCurrent();
  void Swap();
  // Waits until everything sent to the GPU is drawn (for timing frames).
  void Finish();
  // The size of the drawing surface in pixels (larger than the window's on a high-density display).
  Vec2i DrawableSize() const;
  // The video driver ("x11", "wayland", "offscreen"...).
  std::string DriverName() const;
  // The GL renderer's name ("llvmpipe (LLVM 15...)").
  std::string RendererName() const;
  // Feeds what happened since the last call into `input` and appends the window's own events to `events`.
  void PollEvents(Input& input, std::vector<WindowEvent>& events);
  // Tells `input` the screen's size and that a keyboard is there.
  void Prepare(Input& input) const;

 private:
  struct State;
  explicit Window(std::unique_ptr<State> state);
  Vec2 ToPixels(Vec2 point) const;
  void OnWindowEvent(uint8_t event, Input& input, std::vector<WindowEvent>& events);
  void OnMouse(const SDL_Event& e, Input& input);
  void OnFinger(const SDL_Event& e, Input& input);
  void OnKey(int32_t keycode, bool down, bool repeat, Input& input);
  std::unique_ptr<State> state_;
};

}  // namespace engine

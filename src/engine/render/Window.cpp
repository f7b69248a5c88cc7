/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on Input and
 * a list of window events. Open sets the hints before starting video and the context attributes
 * before creating the window, because SDL reads them at those points. PollEvents then drains the
 * queue and hands each kind of event to its own handler, with positions converted to drawable
 * pixels from the bottom left. State holds the SDL handles and the pointer tracking that lasts
 * between polls.
 */
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <map>

#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/render/WindowKeys.h"

namespace engine {

struct Window::State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool mouseDown = false;
  // SDL's finger ids, as the small ids of Input (the mouse is finger 0).
  std::map<SDL_FingerID, int> fingers;
  // Starts at 1 because 0 is the mouse, and only counts up, so a lifted finger's id is not given
  // to the next one.
  int nextFinger = 1;
};

namespace {

void SetContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// For failures once video is running: SDL's error is read before the shutdown, which also balances
// the SDL_InitSubSystem in Open. A window already created must be destroyed by the caller first.
[[noreturn]] void Fail(const std::string& what) {
  std::string reason = what + ": " + SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw InvalidOperationError(reason);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // EGL gives the same GLES entry points on X11 as on the offscreen driver.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // With these on, SDL would also report a touch as mouse events and the mouse as a finger, and
  // one press could reach Input twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw InvalidOperationError(std::string("no video: ") + SDL_GetError());
  SetContextAttributes();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  auto state = std::make_unique<State>();
  state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags);
  if (!state->window) Fail("no window");
  state->context = SDL_GL_CreateContext(state->window);
  if (!state->context) {
    SDL_DestroyWindow(state->window);
    Fail(std::string("no OpenGL ES 3.0 context on the ") + SDL_GetCurrentVideoDriver() + " video driver");
  }
  SDL_GL_SetSwapInterval(0);
  SDL_StartTextInput();
  return std::unique_ptr<Window>(new Window(std::move(state)));
}

// Gives Input its starting size; later sizes reach it through the size-changed event.
void Window::Prepare(Input& input) const {
  input.SetHasKeyboard(true);
  input.SetScreenSize(Vec2(DrawableSize()));
}

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() {
  SDL_StopTextInput();
  // The context is released and deleted while its window still exists, and video is shut down
  // after both are gone.
  SDL_GL_MakeCurrent(state_->window, nullptr);
  SDL_GL_DeleteContext(state_->context);
  SDL_DestroyWindow(state_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(state_->window, state_->context); }

void Window::Swap() { SDL_GL_SwapWindow(state_->window); }

void Window::Finish() { glFinish(); }

Vec2i Window::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(state_->window, &w, &h);
  return {w, h};
}

std::string Window::DriverName() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

std::string Window::RendererName() const {
  // Needs the context to be current; glGetString returns null otherwise, which is turned into an
  // empty name.
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

// Window points have their origin at the top left; Input's at the bottom left, in drawable pixels.
Vec2 Window::ToPixels(Vec2 point) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(state_->window, &w, &h);
  Vec2i drawable = DrawableSize();
  // With a 1280 by 720 window on a 2560 by 1440 surface the scale is 2, so the point (100, 50)
  // becomes (200, 1440 - 100) = (200, 1340). A window without area gets scale 1 instead of a
  // division by zero.
  Vec2 scale = w > 0 && h > 0 ? Vec2(drawable) / Vec2(w, h) : Vec2(1);
  return {point.x * scale.x, static_cast<float>(drawable.y) - point.y * scale.y};
}

void Window::PollEvents(Input& input, std::vector<WindowEvent>& events) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.push_back(WindowEvent::QuitRequested);
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(e.window.event, input, events);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
        OnMouse(e, input);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        OnFinger(e, input);
        break;
      case SDL_MOUSEWHEEL:
        // A flipped wheel reports the opposite sign, so negating it gives the same direction on
        // both settings.
        input.Scroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKey(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0, input);
        break;
      case SDL_TEXTINPUT:
        input.Type(e.text.text);
        break;
      default:
        break;
    }
  }
}

void Window::OnWindowEvent(uint8_t event, Input& input, std::vector<WindowEvent>& events) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      events.push_back(WindowEvent::Minimised);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      events.push_back(WindowEvent::Restored);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      events.push_back(WindowEvent::FocusLost);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      events.push_back(WindowEvent::FocusGained);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The surface is measured again, since it can differ from the window's size in points, and
      // Input has the new size before the caller sees Resized.
      input.SetScreenSize(Vec2(DrawableSize()));
      events.push_back(WindowEvent::Resized);
      break;
    default:
      break;
  }
}

void Window::OnMouse(const SDL_Event& e, Input& input) {
  if (e.type == SDL_MOUSEMOTION) {
    // Motion counts only while the left button is held, so the mouse acts like a finger, which has
    // no position between touches.
    if (e.motion.which == SDL_TOUCH_MOUSEID || !state_->mouseDown) return;
    input.PointerMove(0, ToPixels({e.motion.x, e.motion.y}));
    return;
  }
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  Vec2 at = ToPixels({e.button.x, e.button.y});
  state_->mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
  if (state_->mouseDown)
    input.PointerDown(0, at);
  else
    input.PointerUp(0, at);
}

void Window::OnFinger(const SDL_Event& e, Input& input) {
  // SDL gives finger positions as shares of the window from the top left: (0.25, 0.25) on 1280 by
  // 720 becomes (320, 540).
  Vec2 at = Vec2(e.tfinger.x, 1.0f - e.tfinger.y) * Vec2(DrawableSize());
  auto it = state_->fingers.find(e.tfinger.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    // A second down for a known finger keeps its id; a move or lift of a finger never seen going
    // down is ignored below.
    if (it == state_->fingers.end()) it = state_->fingers.emplace(e.tfinger.fingerId, state_->nextFinger++).first;
    input.PointerDown(it->second, at);
  } else if (it != state_->fingers.end()) {
    if (e.type == SDL_FINGERMOTION) {
      input.PointerMove(it->second, at);
      return;
    }
    input.PointerUp(it->second, at);
    state_->fingers.erase(it);
  }
}

void Window::OnKey(int32_t keycode, bool down, bool repeat, Input& input) {
  Key key = KeyFromKeycode(keycode);
  // Repeats are dropped so that a held key gives one KeyDown; repeated characters still arrive as
  // text input.
  if (key == Key::Unknown || repeat) return;
  if (down)
    input.KeyDown(key);
  else
    input.KeyUp(key);
}

}  // namespace engine

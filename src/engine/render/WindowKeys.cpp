/*
 * Maps an SDL key code to the engine's key in two ways: the digits, which sit in unbroken ranges,
 * by arithmetic, and the rest by a linear search of a small table. A code found in neither gives
 * Key::Unknown.
 */
#include "engine/render/WindowKeys.h"

#include <SDL2/SDL_keycode.h>

#include <utility>

namespace engine {
namespace {
// Several codes may share one key, as both Enter keys do; the first entry that matches a code
// wins.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_SPACE, Key::Space},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_f, Key::F},
    {SDLK_q, Key::Q},
    {SDLK_r, Key::R},
    {SDLK_s, Key::S},
    {SDLK_w, Key::W},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F12, Key::F12},
    {SDLK_MINUS, Key::Minus},
    {SDLK_KP_MINUS, Key::Minus},
    {SDLK_PERIOD, Key::Period},
    {SDLK_KP_PERIOD, Key::Period},
};
}  // namespace

Key KeyFromKeycode(int32_t keycode) {
  // Needs Alpha0 to Alpha9 to be consecutive in Key: SDLK_5 gives Alpha0 + 5.
  if (keycode >= SDLK_0 && keycode <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (keycode - SDLK_0));
  // SDL numbers the keypad 1 to 9 and then 0, so 0 is tested apart. SDLK_KP_3 gives Alpha1 + 2,
  // the same key as the 3 above the letters.
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha1) + (keycode - SDLK_KP_1));
  if (keycode == SDLK_KP_0) return Key::Alpha0;
  for (auto [sdl, key] : kKeys)
    if (sdl == keycode) return key;
  return Key::Unknown;
}

}  // namespace engine

/*
 * Drains SDL's event queue and turns each event into input posts or calls on the App.
 * PumpWindowEvents passes events one by one to Handle, which switches on their type and leaves
 * keys, mouse buttons, touches and window changes to functions of their own. Nothing is remembered
 * here between events. Screen y grows upward while SDL's grows downward, so vertical values are
 * flipped on the way, by ToScreen or in place.
 */
#include "engine/app/window_events.h"

#include <array>
#include <utility>

#include <SDL.h>

#include "engine/app/app.h"
#include "engine/app/platform.h"
#include "engine/app/window.h"
#include "engine/input/input.h"

namespace velmarin {
namespace {

using Edit = TextEvent::Kind;

// The mouse shares one numbering with the touches, which HandleFinger counts from 1, so a touch
// cannot take the mouse's number.
constexpr int kMouseFinger = 0;

// By place on the keyboard, so that the movement keys lie together in every layout.
constexpr auto kKeys = std::to_array<std::pair<SDL_Scancode, Key>>({
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
});

// By what the key means in the current layout, not by its place as in kKeys, because these edit
// text.
constexpr auto kEditKeys = std::to_array<std::pair<SDL_Keycode, Edit>>({
    {SDLK_BACKSPACE, Edit::Backspace},
    {SDLK_DELETE, Edit::Delete},
    {SDLK_LEFT, Edit::Left},
    {SDLK_RIGHT, Edit::Right},
    {SDLK_HOME, Edit::Home},
    {SDLK_END, Edit::End},
    {SDLK_RETURN, Edit::Enter},
    {SDLK_KP_ENTER, Edit::Enter},
    {SDLK_ESCAPE, Edit::Escape},
});

// One press can post twice: Left while typing gives both Key::Left and Edit::Left. SDL repeats the
// down event while a key is held and repeats are not filtered out, so a held Backspace keeps
// deleting.
void HandleKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.scancode) Input::PostKey(key, isDown);
  }
  // Comes after the first loop so that releases still reach PostKey; a release lost there would
  // leave the key down.
  if (!isDown || !Input::IsTyping()) return;
  for (const auto& [code, edit] : kEditKeys) {
    if (code == event.keysym.sym) Input::Post(TextEvent{edit});
  }
  // KMOD_CTRL is the mask of both Ctrl keys, so either one will do.
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
    Input::Post(TextEvent{Edit::Insert, Platform::Clipboard()});
  }
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
  const bool isDown = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_RIGHT) Input::PostKey(Key::RightMouse, isDown);
  if (event.button != SDL_BUTTON_LEFT) return;
  Input::Post({kMouseFinger, isDown ? PointerPhase::Press : PointerPhase::Release,
               window.ToScreen({event.x, event.y})});
}

void HandleFinger(const SDL_TouchFingerEvent& event, PointerPhase phase, const Window& window) {
  // A touchpad reports fingers too, but it moves the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL's id has 64 bits, so the low 24 are kept to fit an int: id 0 becomes finger 1 and id 5
  // becomes finger 6.
  const int finger = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
  // SDL gives touches as fractions of the window from the top left. At a height of 1000 pixels, y
  // = 0.25 becomes 0.75 * 1000 = 750.
  Input::Post({finger, phase, Vec2(event.x, 1 - event.y) * Vec2(window.Size())});
}

void HandleWindow(const SDL_WindowEvent& event, App& app) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return app.SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return app.SetInBackground(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return app.SetFocused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Focus also ends the background state, so the app wakes even if no restored or shown event
      // came first.
      app.SetInBackground(false);
      return app.SetFocused(true);
    default:
      return;
  }
}

void Handle(const SDL_Event& event, App& app, const Window& window) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return App::RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND:
      return app.SetInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return app.SetInBackground(false);
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window, app);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Post(TextEvent{Edit::Insert, event.text.text});
    case SDL_TEXTEDITING:
      return Input::Post(TextEvent{Edit::Compose, event.edit.text});
    // SDL allocates the text of this longer form and leaves it to the receiver to free, so the
    // post must come before SDL_free.
    case SDL_TEXTEDITING_EXT:
      Input::Post(TextEvent{Edit::Compose, event.editExt.text});
      return SDL_free(event.editExt.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button, window);
    case SDL_MOUSEMOTION:
      // Relative motion stays in the window's points, while the position posted next goes through
      // ToScreen.
      Input::PostMouseMotion({event.motion.xrel, -event.motion.yrel}, 0);
      return Input::Post(
          {kMouseFinger, PointerPhase::Move, window.ToScreen({event.motion.x, event.motion.y})});
    case SDL_MOUSEWHEEL:
      return Input::PostMouseMotion({0, 0}, event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return HandleFinger(event.tfinger, PointerPhase::Press, window);
    case SDL_FINGERMOTION:
      return HandleFinger(event.tfinger, PointerPhase::Move, window);
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger, PointerPhase::Release, window);
    default:
      return;
  }
}

}  // namespace

void PumpWindowEvents(App& app, const Window& window) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, app, window);
}

}  // namespace velmarin

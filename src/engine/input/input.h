// What the player did since the last frame: touches, keys and typed text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace velmarin {

// Cancel ends a touch that the player did not lift, as when the app goes to the background.
enum class PointerPhase { Press, Move, Release, Cancel };

// On a desktop the mouse with its left button held is finger 0. It reports no moves in between.
struct PointerEvent {
  int finger = 0;
  PointerPhase phase = PointerPhase::Press;
  // In pixels from the bottom left.
  Vec2 position{0, 0};
  // Since this finger's last event. Input fills it in.
  Vec2 delta{0, 0};
};

enum class Key {
  W,
  A,
  S,
  D,
  Q,
  E,
  Z,
  Up,
  Down,
  Left,
  Right,
  Space,
  Enter,
  Escape,
  Backquote,
  RightMouse,
  Count
};

// One step of editing a text. A held key repeats.
struct TextEvent {
  // Compose carries the input method's unfinished text, which replaces that of the last Compose.
  enum class Kind { Insert, Compose, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

  Kind kind = Kind::Insert;
  // UTF-8.
  std::string text;
};

class Input {
 public:
  // This frame's events, oldest first. A finger's Press always comes before its other events.
  static std::span<const PointerEvent> PointerEvents();

  // The pointer is the finger that came down when no other was; it keeps its last position once lifted.
  static Vec2 PointerPosition();
  static bool WasPointerPressed();

  // While text is being typed, no key counts as held or pressed.
  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);

  // "Horizontal", "Vertical" and "Turn" are -1, 0 or 1, from the keys. "Mouse X", "Mouse Y" and
  // "Mouse ScrollWheel" are this frame's movement. Any other name is 0.
  static float Axis(std::string_view name);
  // Whether a key of that axis is held.
  static bool Button(std::string_view name);

  // Brings up the on-screen keyboard or the input method, beside the field that spans `min` to `max` on the
  // screen. Text events arrive only until StopTextInput.
  static void StartTextInput(Vec2 min, Vec2 max);
  static void StopTextInput();
  static bool IsTyping();
  static std::span<const TextEvent> TextEvents();

  // How the window and the test harness feed it. What is posted takes effect in the next frame.
  static void Post(PointerEvent event);
  static void Post(TextEvent event);
  static void PostKey(Key key, bool isDown);
  static void PostMouseMotion(Vec2 pixels, float wheelNotches);
  // Cancels every touch and lets go of every key.
  static void PostReset();

  // For the App.
  static void BeginFrame();
};

}  // namespace velmarin

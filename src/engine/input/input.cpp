/*
 * Gathers input as it is posted and hands it out one frame at a time. The Post functions write to
 * `posted`, BeginFrame swaps that with `frame`, and the queries read `frame`, so their events and
 * keys stay the same throughout a frame. Touches are followed twice: `touches` at the time of
 * posting, to repair and complete the events, and the pointer's fields in BeginFrame, from the
 * events of the new frame. `isTyping` belongs to neither batch and takes effect at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include "engine/app/window.h"
#include "engine/base/per_run.h"

namespace velmarin {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct KeyAxis {
  std::string_view name;
  std::array<Key, 2> negative;
  std::array<Key, 2> positive;
};

// Each side has room for two keys, so an axis with one key a side names it twice.
constexpr std::array kKeyAxes{
    KeyAxis{"Horizontal", {Key::A, Key::Left}, {Key::D, Key::Right}},
    KeyAxis{"Vertical", {Key::S, Key::Down}, {Key::W, Key::Up}},
    KeyAxis{"Turn", {Key::Q, Key::Q}, {Key::E, Key::E}},
};

struct Batch {
  std::vector<PointerEvent> pointers;
  std::vector<TextEvent> texts;
  Keys held;
  Keys pressed;
  Vec2 motion{0, 0};
  float wheel = 0;
};

struct InputState {
  Batch posted;
  Batch frame;
  // The last posted event of each finger that is down.
  std::vector<PointerEvent> touches;

  // These follow the events of the frame, not the posted ones, and so may lag behind `touches`.
  int fingersDown = 0;
  std::optional<int> pointerFinger;
  Vec2 pointerPosition{0, 0};
  bool wasPointerPressed = false;
  bool isTyping = false;
};

InputState& state = PerRun<InputState>();

bool EndsTouch(PointerPhase phase) { return phase == PointerPhase::Release || phase == PointerPhase::Cancel; }

bool IsAnyHeld(const std::array<Key, 2>& keys) { return std::ranges::any_of(keys, Input::IsKeyHeld); }

const KeyAxis* FindKeyAxis(std::string_view name) {
  const auto found = std::ranges::find(kKeyAxes, name, &KeyAxis::name);
  return found == kKeyAxes.end() ? nullptr : &*found;
}

// A finger becomes the pointer only if it lands when no other is down. If finger 1 lands, then
// finger 2, and finger 1 lifts, finger 2 does not take over, and neither does a finger 3 that
// lands while 2 is still down.
void TrackPointer(const PointerEvent& event) {
  if (event.phase == PointerPhase::Press && state.fingersDown++ == 0) {
    state.pointerFinger = event.finger;
    state.wasPointerPressed = true;
  }
  if (EndsTouch(event.phase)) --state.fingersDown;
  if (event.finger != state.pointerFinger) return;
  state.pointerPosition = event.position;
  // Comes after the position is stored, so that the place of the lift is kept.
  if (EndsTouch(event.phase)) state.pointerFinger.reset();
}

}  // namespace

std::span<const PointerEvent> Input::PointerEvents() { return state.frame.pointers; }
Vec2 Input::PointerPosition() { return state.pointerPosition; }
bool Input::WasPointerPressed() { return state.wasPointerPressed; }

bool Input::IsKeyHeld(Key key) { return !state.isTyping && state.frame.held[static_cast<std::size_t>(key)]; }

bool Input::WasKeyPressed(Key key) {
  return !state.isTyping && state.frame.pressed[static_cast<std::size_t>(key)];
}

float Input::Axis(std::string_view name) {
  if (const KeyAxis* axis = FindKeyAxis(name)) {
    // Keys of both sides held together cancel out to 0.
    return (IsAnyHeld(axis->positive) ? 1.0f : 0.0f) - (IsAnyHeld(axis->negative) ? 1.0f : 0.0f);
  }
  // Typing silences the keys but not the mouse, whose movement is read straight from the frame.
  if (name == "Mouse X") return state.frame.motion.x * kAxisPerPixel;
  if (name == "Mouse Y") return state.frame.motion.y * kAxisPerPixel;
  if (name == "Mouse ScrollWheel") return state.frame.wheel * kAxisPerNotch;
  return 0;
}

bool Input::Button(std::string_view name) {
  const KeyAxis* axis = FindKeyAxis(name);
  return axis && (IsAnyHeld(axis->positive) || IsAnyHeld(axis->negative));
}

void Input::StartTextInput(Vec2 min, Vec2 max) {
  state.isTyping = true;
  if (Window* window = Window::OnScreen()) window->StartTextInput(min, max);
}

void Input::StopTextInput() {
  state.isTyping = false;
  if (Window::OnScreen()) Window::StopTextInput();
}

bool Input::IsTyping() { return state.isTyping; }
std::span<const TextEvent> Input::TextEvents() { return state.frame.texts; }

// Keeps each finger's events well formed, which the count in TrackPointer relies on. Events of a
// finger that is not down are dropped, such as a late Release after PostReset, and a second Press
// becomes a Move. The delta is taken from the last posted event: from (4, 5) to (10, 5) it is (6,
// 0).
void Input::Post(PointerEvent event) {
  const auto touch = std::ranges::find(state.touches, event.finger, &PointerEvent::finger);
  if (touch == state.touches.end()) {
    if (event.phase != PointerPhase::Press) return;
    event.delta = {0, 0};
    state.touches.push_back(event);
  } else {
    if (event.phase == PointerPhase::Press) event.phase = PointerPhase::Move;
    event.delta = event.position - touch->position;
    *touch = event;
    if (EndsTouch(event.phase)) state.touches.erase(touch);
  }
  state.posted.pointers.push_back(event);
}

void Input::Post(TextEvent event) {
  if (state.isTyping) state.posted.texts.push_back(std::move(event));
}

// `pressed` is separate from `held`, so a key that goes down and up between two frames still
// counts as pressed. The repeats of a key that is already held do not press it again.
void Input::PostKey(Key key, bool isDown) {
  const auto index = static_cast<std::size_t>(key);
  if (isDown && !state.posted.held[index]) state.posted.pressed.set(index);
  state.posted.held[index] = isDown;
}

void Input::PostMouseMotion(Vec2 pixels, float wheelNotches) {
  state.posted.motion += pixels;
  state.posted.wheel += wheelNotches;
}

// Each Cancel makes Post erase its touch, which is what ends the loop. It repeats the last
// position, so its delta is 0. Presses already posted stay in the batch.
void Input::PostReset() {
  while (!state.touches.empty()) {
    Post({state.touches.back().finger, PointerPhase::Cancel, state.touches.back().position});
  }
  state.posted.held.reset();
}

void Input::BeginFrame() {
  // Swapping keeps both batches' memory, so a steady frame allocates nothing.
  std::swap(state.frame, state.posted);
  Batch& next = state.posted;
  next.pointers.clear();
  next.texts.clear();
  // PostKey records changes, so the held keys must carry over: without this a key would seem
  // released after one frame, and its next repeat would count as a new press.
  next.held = state.frame.held;
  next.pressed.reset();
  next.motion = {0, 0};
  next.wheel = 0;

  // Cleared before the events are replayed, so a press counts for one frame, even if the finger
  // lifts in that same frame.
  state.wasPointerPressed = false;
  for (const PointerEvent& event : state.frame.pointers) TrackPointer(event);
}

}  // namespace velmarin

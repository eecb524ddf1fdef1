// The surface that the game draws on, with its OpenGL ES 3 context. Private to the engine.
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace velmarin {

class Window {
 public:
  enum class Kind { OnScreen, Offscreen };

  // Where there is no display or no OpenGL ES 3, ends the process with one line that says so.
  Window(Kind kind, const std::string& title, Vec2Int size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // The window that the player sees, if this run has one.
  static Window* OnScreen();

  // In pixels, which on a dense display are more than the window's points.
  Vec2Int Size() const;
  void Resize(Vec2Int size);
  // From the window's points, counted from the top left, to a screen point.
  Vec2 ToScreen(Vec2 point) const;

  // Makes the whole window the target of drawing, and clears it.
  void BeginFrame() const;
  Bitmap ReadFrame() const;
  void Present() const;

  void StartTextInput(Vec2 min, Vec2 max) const;
  static void StopTextInput();

 private:
  void Create(const char* title, Vec2Int size);
  float PixelsPerPoint() const;

  Kind kind_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace velmarin

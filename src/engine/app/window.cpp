/*
 * Owns the SDL window and its OpenGL ES context, on screen or off, and converts between the two
 * measures in use. SDL speaks in points from the top left, while the rest of the engine uses
 * pixels from the bottom left. The constructor sets hints and attributes first, then makes the
 * window, then the context, as each depends on the one before.
 */
#include "engine/app/window.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/log.h"

namespace velmarin {
namespace {

constexpr Vec2Int kSmallestSize{180, 240};
// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.92f;

// Set only by a window of the on-screen kind, so null also means that the run draws offscreen.
Window* onScreen = nullptr;

[[noreturn]] void Fail(std::string_view lack, std::string_view reason) {
  fmt::print(stderr, "The game cannot start without {}: {}\n", lack, reason);
  // Ends the process at once, without running destructors or exit handlers.
  std::_Exit(EXIT_FAILURE);
}

void StartVideo(Window::Kind kind) {
  // SDL would otherwise turn SIGINT and SIGTERM into quit events of its own.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Keeps a touch from arriving a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  if (kind == Window::Kind::Offscreen) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain hint
    // would give way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (std::string_view(SDL_GetPlatform()) == "Linux") {
    // Left to itself, SDL falls back to drawing where nobody can see it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("a display", SDL_GetError());

  // These take effect only for windows and contexts made afterwards.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

Vec2Int FitToDisplay(Vec2Int size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  // With a usable area of 1920 by 800, a window of 540 by 960 has room for 736 / 960 of its height
  // and shrinks to about 414 by 736. The 1 in the minimum below keeps it from growing.
  const Vec2 room = Vec2(usable.w, usable.h) * kLargestShareOfDisplay / Vec2(size);
  return Vec2(size) * std::min({1.0f, room.x, room.y});
}

}  // namespace

Window::Window(Kind kind, const std::string& title, Vec2Int size) : kind_(kind) {
  StartVideo(kind);
  Create(title.c_str(), kind == Kind::OnScreen ? FitToDisplay(size) : size);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("OpenGL ES 3", SDL_GetError());
  if (kind == Kind::Offscreen) return;
  SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
  // An input method that is left on swallows the movement keys.
  StopTextInput();
  onScreen = this;
}

Window::~Window() {
  onScreen = nullptr;
  // The context goes before the window it was made for, and the video subsystem after both.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::OnScreen() { return onScreen; }

void Window::Create(const char* title, Vec2Int size) {
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) Fail("OpenGL ES 3", SDL_GetError());
}

Vec2Int Window::Size() const {
  Vec2Int size;
  // The drawable size is in pixels, which on a dense display exceeds the window's size in points.
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::Resize(Vec2Int size) {
  if (kind_ == Kind::OnScreen) {
    SDL_SetWindowSize(window_, size.x, size.y);
    return;
  }
  // An offscreen surface cannot grow, so the context moves to a new one.
  SDL_Window* old = window_;
  // Create overwrites window_, and the title still belongs to the old window, which therefore has
  // to live until the context has moved.
  Create(SDL_GetWindowTitle(old), size);
  SDL_GL_MakeCurrent(window_, context_);
  SDL_DestroyWindow(old);
}

float Window::PixelsPerPoint() const {
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  // A drawable 1080 pixels wide in a window of 540 points gives 2. The lower bound of 1 avoids a
  // division by zero.
  return static_cast<float>(Size().x) / static_cast<float>(std::max(width, 1));
}

Vec2 Window::ToScreen(Vec2 point) const {
  const Vec2 pixel = point * PixelsPerPoint();
  // At 2 pixels a point and a height of 1920, the point (10, 20) becomes (20, 1880).
  return {pixel.x, static_cast<float>(Size().y) - pixel.y};
}

void Window::BeginFrame() const {
  const Vec2Int size = Size();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  // glClear obeys the scissor box and the depth mask, so what an earlier draw left set could spare
  // part of the picture or the whole depth buffer.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap Window::ReadFrame() const {
  Bitmap frame(Size());
  const Vec2Int size = frame.size;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
  // GL counts rows from the bottom. Whole rows change places, which is far quicker than pixels.
  std::vector<Bitmap::Pixel> row(size.x);
  // With an odd height the middle row stays put: of 5 rows, 0 and 4 change places, then 1 and 3.
  for (int y = 0; y < size.y / 2; ++y) {
    Bitmap::Pixel* top = &frame.At(0, y);
    Bitmap::Pixel* bottom = &frame.At(0, size.y - 1 - y);
    std::copy_n(top, size.x, row.data());
    std::copy_n(bottom, size.x, top);
    std::copy_n(row.data(), size.x, bottom);
  }
  // Blending can leave any alpha in the framebuffer, so the picture is made opaque.
  for (Bitmap::Pixel& pixel : frame.pixels) pixel[3] = 0xFF;
  return frame;
}

void Window::Present() const { SDL_GL_SwapWindow(window_); }

void Window::StartTextInput(Vec2 min, Vec2 max) const {
  // The reverse of ToScreen: the field's top edge, max.y, becomes the distance from the top of the
  // window, in points.
  const Vec2Int corner = Vec2(min.x, static_cast<float>(Size().y) - max.y) / PixelsPerPoint();
  const Vec2Int size = (max - min) / PixelsPerPoint();
  const SDL_Rect field{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&field);
  SDL_StartTextInput();
}

void Window::StopTextInput() { SDL_StopTextInput(); }

}  // namespace velmarin

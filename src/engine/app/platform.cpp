/*
 * Passes requests for the clipboard, web links and the data folder on to SDL. Without an on-screen
 * window, the clipboard is a string of this run and links are merely recorded.
 */
#include "engine/app/platform.h"

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/app/app.h"
#include "engine/app/window.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace velmarin {
namespace {

std::string& ownClipboard = PerRun<std::string>();
std::vector<std::string>& openedUrls = PerRun<std::vector<std::string>>();

// Takes ownership of a string that SDL allocated and frees it with SDL_free; null becomes empty
// text.
std::string TakeText(char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  return owned ? owned.get() : "";
}

}  // namespace

Platform::Area Platform::SafeArea() {
  const AppOptions& options = App::Options();
  // On a screen of 540 by 960 with insets of 50 above and 20 below, this runs from (0, 20) to
  // (540, 910).
  return {{0, options.bottomInset}, App::ScreenSize() - Vec2(0, options.topInset)};
}

std::string Platform::Clipboard() {
  return Window::OnScreen() ? TakeText(SDL_GetClipboardText()) : ownClipboard;
}

void Platform::SetClipboard(const std::string& text) {
  if (!Window::OnScreen()) {
    ownClipboard = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Error("cannot copy to the clipboard: {}", SDL_GetError());
  }
}

bool Platform::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log::Error("not a web link: {}", url);
    return false;
  }
  if (Window::OnScreen() && SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  // Reached without a window too, but not after a refused or failed link.
  openedUrls.push_back(url);
  return true;
}

std::span<const std::string> Platform::OpenedUrls() { return openedUrls; }

std::filesystem::path Platform::DataFolder(const std::string& appName) {
  return TakeText(SDL_GetPrefPath("", appName.c_str()));
}

}  // namespace velmarin

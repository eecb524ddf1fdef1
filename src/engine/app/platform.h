// The device's services outside the game's own window.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/math/math.h"

namespace velmarin {

// A run without a window keeps a clipboard of its own and opens no browser.
class Platform {
 public:
  // A part of the screen, in pixels from the bottom left.
  struct Area {
    Vec2 min;
    Vec2 max;
  };

  // What no notch or system bar covers.
  static Area SafeArea();

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  // Only web links are opened, as an address may come from a server. False, with the reason logged,
  // otherwise.
  static bool OpenUrl(const std::string& url);
  // The links opened in this run, oldest first.
  static std::span<const std::string> OpenedUrls();

  // The folder in which the system lets the app of that name keep the player's files; empty if there is none.
  static std::filesystem::path DataFolder(const std::string& appName);
};

}  // namespace velmarin

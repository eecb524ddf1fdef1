// The one way to the files that ship with the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmarin {

class PackagedFiles {
 public:
  // What a packaged file's address starts with; its name follows directly.
  static std::string Location();
  // The whole file at an address, or nothing, with the reason logged.
  static std::optional<std::string> Fetch(const std::string& address);
  static std::optional<std::string> Read(std::string_view name) { return Fetch(Location().append(name)); }
};

}  // namespace velmarin

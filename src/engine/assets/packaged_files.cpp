#include "engine/assets/packaged_files.h"

#include <memory>

#include <SDL.h>

#include "engine/app/app.h"
#include "engine/base/log.h"

namespace velmarin {

std::string PackagedFiles::Location() {
  if (!App::Options().assetFolder.empty()) return App::Options().assetFolder / "";
  // Where there is no base path, as on a phone, SDL looks relative names up in the package.
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  return base ? std::string(base.get()) + "assets/" : std::string();
}

std::optional<std::string> PackagedFiles::Fetch(const std::string& address) {
  std::size_t size = 0;
  const std::unique_ptr<void, decltype(&SDL_free)> data(SDL_LoadFile(address.c_str(), &size), SDL_free);
  if (!data) {
    Log::Error("cannot read the packaged file {}: {}", address, SDL_GetError());
    return std::nullopt;
  }
  return std::string(static_cast<const char*>(data.get()), size);
}

}  // namespace velmarin

/*
 * Hands clipboard text and links to the platform, copying each view into an owned string.
 */
#include "core/game_tools.h"
#include "engine/app/platform.h"

namespace velmarin {

void GameTools::CopyString(std::string_view str) { Platform::SetClipboard(std::string(str)); }

void GameTools::OpenURL(std::string_view url) { Platform::OpenUrl(std::string(url)); }

}  // namespace velmarin

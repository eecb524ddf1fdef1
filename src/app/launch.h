// Starting the game, for the player's program and the test harness alike.
#pragma once

#include <memory>

#include "engine/app/app.h"

namespace velmarin {

inline constexpr const char* kGameName = "Velmarin";

// Fills in the name and the version. The logo is built in the app's first step.
std::unique_ptr<App> LaunchGame(AppOptions options);

}  // namespace velmarin

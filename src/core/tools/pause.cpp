/*
 * Stops game time while any pause id is held. Ids are kept as a list with repeats, so pausing
 * twice under one id takes two resumes.
 */
#include "core/game_tools.h"
#include "engine/time/time.h"

namespace velmarin {

void GameTools::GamePause(std::string_view pauseId) {
  PauseId.emplace_back(pauseId);
  Time::SetScale(0);
  Log::Info("GamePause: {}", pauseId);
}

void GameTools::GameResume(std::string_view pauseId) {
  if (const auto held = std::ranges::find(PauseId, pauseId); held != PauseId.end()) PauseId.erase(held);
  if (PauseId.empty()) Time::SetScale(1);
  Log::Info("GameResume: {}", pauseId);
}

}  // namespace velmarin

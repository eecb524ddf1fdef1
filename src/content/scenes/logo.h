// The first scene: the game's emblem and name.
#pragma once

namespace velmarin {

inline constexpr const char* kLogoSceneName = "LogoScene";

void RegisterLogoScene();

}  // namespace velmarin

// The scene in which the whole game is played.
#pragma once

namespace velmarin {

// Under the key "MainScene".
void RegisterMainScene();

}  // namespace velmarin

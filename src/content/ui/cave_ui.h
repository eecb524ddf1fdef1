// The mine cave's panel, and what its miners call out.
#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/render/bitmap.h"

namespace velmarin {

class UiManager;

void AddCavePanel(UiManager& ui);
// For a WorldBubble: a bobbing balloon with a picture and a few words.
Template CallBubble(Sprite picture, std::string words);

}  // namespace velmarin

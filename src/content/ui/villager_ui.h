// The interface of the islands' people: moods, requests, hired timberjacks, and the word on enemies.
#pragma once

#include "engine/assets/template.h"

namespace velmarin {

class GameControl;
class UiManager;

// The mood bar, the timberjacks' controls and the request panel.
void AddVillagerUi(UiManager& ui, GameControl& control);

// What hangs over a villager's head.
Template MoodBubble();

// The template "HumanFirstTips".
void RegisterHumanFirstTips();

}  // namespace velmarin

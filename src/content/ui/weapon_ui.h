// Where the player takes a weapon, and where it is fired.
#pragma once

namespace velmarin {

class UiManager;

// It takes the next place under the thumb, and is hidden until a weapon is armed.
void AddSkillButton(UiManager& ui);
// The template "WeaponSupplyPanel".
void RegisterWeaponSupplyPanel();

}  // namespace velmarin

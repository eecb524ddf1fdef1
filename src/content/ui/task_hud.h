// The HUD's two task buttons, and the panel that they open.
#pragma once

namespace velmarin {

class GameControl;
class UiManager;

void AddTaskButtons(UiManager& ui, GameControl& control);
// The template "TaskPanel".
void RegisterTaskPanel();

}  // namespace velmarin

// The settings panel with its button on the HUD, the feedback panel behind it, and the note of a new version.
#pragma once

namespace velmarin {

class AppUpdateChecker;
class UiManager;

void AddSettingsPanels(UiManager& ui, AppUpdateChecker& updates);

}  // namespace velmarin

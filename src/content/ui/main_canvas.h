// The main scene's interface.
#pragma once

namespace velmarin {

class GameControl;
class Object;
class UiManager;

// Adds the canvas to `scene` and binds it to `control`. Its layers, from the back to the front, are the
// children "WorldWidgets", "IslandHud", "MapHud", "Panels", "Messages", "Tips", "FloatTexts", "Loading" and
// "StopTouch". The manager is on the canvas's own object.
UiManager& BuildMainCanvas(Object& scene, GameControl& control);

// A new, hidden object in the layer "Panels", for kit::Dialog or kit::Modal to fill.
Object& AddPanel(UiManager& ui, const char* name);

}  // namespace velmarin

// Everything that the game loads by key: scenes, templates, tables, icons and sounds.
#pragma once

namespace velmarin {

// Fills the asset store. Called once after the App has launched.
void RegisterContent();

}  // namespace velmarin

// The panels for repairs and for the warehouses, and what the panels of all buildings share.
#pragma once

#include <string>

namespace velmarin {

class Object;
class UiManager;

// A new, hidden panel that closes with its cross and on "CloseAllPanel". Returns its popup; the panel's own
// object is the popup's parent.
Object& AddBuildingDialog(UiManager& ui, const char* name, std::string title = {});

// With them, the announcement of a raid.
void AddBuildingPanels(UiManager& ui);

}  // namespace velmarin

// The lists and counters in which panels and the HUD show amounts of resources.
#pragma once

#include <string>

#include "ui/resource_item_root.h"
#include "ui/resource_item_ui.h"

namespace velmarin::kit {

// Owned against required, with a tick or a cross.
ResourceItemRoot& CostList(Object& parent, std::string name);
// Tiles with a count, which scale in.
ResourceItemRoot& RewardList(Object& parent, std::string name);
// One tile that a panel drives itself.
ResourceItemUI& ResourceTile(Object& parent, std::string name);
// The same, with a tick or a cross.
ResourceItemUI& CostTile(Object& parent, std::string name);
// The HUD's pills, which go away a while after they have changed.
ResourceItemRoot& StockBar(Object& parent, std::string name);

}  // namespace velmarin::kit

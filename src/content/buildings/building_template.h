// What all buildings that can be raided have in common:
//
//   Building& mill = MakeBuilding(island.AddAt("LumberMill"), "LumberMill", models::LumberMill(), {10, 6},
//                                 {"OpenMill", "加工木材", icons::Plank(), [] { Game().OpenLoggingPanel();
//                                 }});
//   IntactLook(mill).AddChild("Blade").Add<MeshRenderer>(models::SawBlade());
#pragma once

#include <string>

#include "buildings/building.h"
#include "content/ui/nearby.h"
#include "core/config/building_config.h"
#include "engine/render/mesh.h"

namespace velmarin {

// The table assets/tables/buildings.json.
const BuildingConfig& BuildingTable();

// Gives `site` the Building with that id in the table, its intact and its raided look, walls around
// `footprint` (x by z) and a nearby zone, an Interaction. The zone offers `entry` while the building stands,
// and the same action as the button "Repair" while it does not.
Building& MakeBuilding(Object& site, const std::string& id, const Mesh& model, Vec2 footprint,
                       NearbyAction entry);

// Shown only while the building stands: the parent for its moving parts.
inline Object& IntactLook(const Building& building) { return building.object.At("Intact"); }

}  // namespace velmarin

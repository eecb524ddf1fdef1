// Everything that an island is made from, and the meshes that are made of it.
#pragma once

#include "content/islands/island_layout.h"
#include "content/islands/island_plan.h"
#include "content/islands/island_theme.h"
#include "engine/render/coast.h"
#include "engine/render/mesh_builder.h"

namespace velmarin {

// The meshes are built on first use and refer to the design, so it lasts as long as the process.
class IslandDesign {
 public:
  IslandDesign(IslandPlan plan, IslandTheme theme)
      : plan(std::move(plan)), theme(std::move(theme)), layout(this->plan) {}

  IslandPlan plan;
  IslandTheme theme;
  IslandLayout layout;

  // To be seen: the land with its beach and paths, what stands on it, and the low growth that casts no
  // shadow.
  Mesh Land() const;
  Mesh Scenery() const;
  Mesh Undergrowth() const;
  Coast Shoreline() const;
  // For the map: about 1 in radius, with the sea at y = 0.
  Mesh Likeness() const;

  // To be touched.
  Mesh TerraceSurface() const;
  Mesh BeachSurface() const;
  Mesh CliffSurface() const;
  // Lies just above the terrace wherever no tree may stand.
  Mesh TreelessSurface() const;

  // The outlines of that ground. Ground cover keeps off it too, with a smaller `margin`.
  std::vector<Outline> Clearings(float margin) const;

 private:
  Mesh Part(std::string_view name, void (*build)(MeshBuilder&, const IslandDesign&)) const;

  mutable Coast shoreline_;
};

// A level face that looks up, whichever way the outline runs.
MeshPart Floor(MeshBuilder& m, const Outline& outline, float height, Color color = kWhite);

}  // namespace velmarin

// What code adds to an island's plan: its colours, its light, and the things that live on it.
#pragma once

#include <vector>

#include "content/models/nature.h"
#include "content/palette.h"
#include "engine/render/lighting.h"

namespace velmarin {

class IslandBuilder;

// A kind of small thing that is strewn over the ground in drifts.
struct GroundCover {
  MeshPart (*shape)(MeshBuilder&, Color);
  Color color;
  int drifts = 0;
  float scale = 1;
};

struct IslandTheme {
  // The ground is mottled between these two.
  Color ground = palette::kGrass;
  Color groundLight = palette::kGrassLight;
  // The low step between the ground and the beach.
  Color bank = palette::kEarth;
  Color sand = palette::kSand;
  Color path = palette::kPath;
  Color rock = palette::kStone;
  std::vector<GroundCover> cover;

  Daylight daylight;
  Color shallows = palette::kShallows;
  Color deepSea = palette::kDeepSea;

  // Puts the island's buildings and people on their sites.
  void (*furnish)(IslandBuilder&) = nullptr;
};

// Each has a file of its own in themes/.
namespace themes {

IslandTheme Home();
IslandTheme Forest();
IslandTheme Wheat();
IslandTheme Blossom();
IslandTheme Quarry();
IslandTheme Outpost();
IslandTheme Mine();
IslandTheme Palm();
IslandTheme Camp();
IslandTheme Castle();
IslandTheme Tower();
IslandTheme Meteor();

}  // namespace themes
}  // namespace velmarin

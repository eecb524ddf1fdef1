// An island under construction, as the function that furnishes it sees it:
//
//   void Furnish(IslandBuilder& island) {
//     BuildLumberMill(island.AddAt("LumberMill"));
//   }
#pragma once

#include <string_view>
#include <vector>

#include "content/islands/island_design.h"
#include "world/island_generator.h"

namespace velmarin {

// What is seen of a design: its land, scenery, sea and light.
void AddIslandLook(Object& root, const IslandDesign& design);

class IslandBuilder {
 public:
  // Gives `root` its ground, sea, light, scenery and generator.
  IslandBuilder(Object& root, const IslandDesign& design);

  // Ends the game when the plan has no such site.
  const Site& SiteNamed(std::string_view name) const;
  // All whose names begin so, such as "Cannon1" and "Cannon2".
  std::vector<Site> SitesLike(std::string_view prefix) const;

  // A new child of the island, named after the site and placed on it.
  Object& AddAt(const Site& site);
  Object& AddAt(std::string_view site) { return AddAt(SiteNamed(site)); }
  // A group for the generator's `others` or `firstItems`, with an item on each site like `name`.
  IslandGenerator::Other ItemsAt(std::string_view name, Template item, int health = 0) const;

  // Where people may walk. The children of each object are the corners of a polygon.
  Object& Border() const { return root.At("Border"); }
  std::vector<Ref<Object>> Blocks() const;
  // A further polygon, for people who keep to a smaller place.
  Object& AddPolygon(std::string name, const Outline& outline) {
    return AddPolygon(root, std::move(name), outline);
  }

  Object& root;
  const IslandDesign& design;
  IslandGenerator& generator;

 private:
  static Object& AddPolygon(Object& parent, std::string name, const Outline& outline);

  void AddColliders();
  void AddBorders();
  void SetUpGenerator();
};

}  // namespace velmarin

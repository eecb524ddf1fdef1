// The trees as things in the world: they wobble, shake, and can tip over.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/template.h"
#include "engine/render/mesh.h"

namespace velmarin {

struct TreeKind {
  // As an island's plan names it.
  std::string_view name;
  Mesh (*model)(int variant);
  std::string_view tag;
  // The name of the tree's first child, which chooses its leaf burst and what drops from it.
  std::string_view crownPoint;
  // What that burst is made of.
  Mesh (*leaf)();
  Color leafColor;
  Color otherLeafColor;

  // One for each variant.
  std::vector<Template> Templates() const;
};

// Ends the game when there is none.
const TreeKind& TreeKindNamed(std::string_view name);

// Registers "Trees/<kind>Tree<variant>", and "Wood", the log that a felled tree leaves.
void RegisterTrees();

}  // namespace velmarin

/*
 * Pairs each plan in the island table with the theme whose key it carries, and registers a
 * template and a likeness mesh for each pair. ReadDesigns makes the list on the first call to
 * IslandDesigns, and later calls share it. The registered functions hold references into that
 * list, so it must not be changed or freed afterwards.
 */
#include "content/islands/islands.h"

#include "content/islands/island_builder.h"
#include "content/islands/tree_templates.h"
#include "content/map/view_tower.h"
#include "content/people/islanders.h"
#include "content/pickups/pickups.h"
#include "content/tables/table_reader.h"

namespace velmarin {
namespace {

// Holds functions rather than finished themes, so ThemeOf makes just the one that a plan asks for.
constexpr std::pair<std::string_view, IslandTheme (*)()> kThemes[] = {
    {"Home", themes::Home},       {"Forest", themes::Forest}, {"Wheat", themes::Wheat},
    {"Blossom", themes::Blossom}, {"Quarry", themes::Quarry}, {"Outpost", themes::Outpost},
    {"Mine", themes::Mine},       {"Palm", themes::Palm},     {"Camp", themes::Camp},
    {"Castle", themes::Castle},   {"Tower", themes::Tower},   {"Meteor", themes::Meteor},
};

// Keys must match exactly. A plan without an entry in kThemes ends in Log::Fatal, so no return
// follows the loop.
IslandTheme ThemeOf(const IslandPlan& plan) {
  for (const auto& [key, theme] : kThemes) {
    if (key == plan.key) return theme();
  }
  Log::Fatal(fmt::format("Island {} has no theme", plan.key));
}

std::vector<IslandDesign> ReadDesigns() {
  constexpr JsonReader::Rules kWithDefaults{.enumsByName = true, .refusesUnknownFields = true};
  std::vector<IslandDesign> designs;
  for (const IslandPlan& plan : ReadTable<std::vector<IslandPlan>>("tables/islands.json", kWithDefaults)) {
    designs.emplace_back(plan, ThemeOf(plan));
  }
  return designs;
}

// The theme's own furnishing comes last, after what the islands have in common, and may be left
// empty.
void BuildIsland(Object& root, const IslandDesign& design) {
  IslandBuilder island(root, design);
  AddFirstTreasure(island);
  AddIslanders(island);
  BuildViewTower(island.AddAt("ViewTower"));
  if (design.theme.furnish) design.theme.furnish(island);
}

}  // namespace

std::span<const IslandDesign> IslandDesigns() {
  static const std::vector<IslandDesign> designs = ReadDesigns();
  return designs;
}

void RegisterIslands() {
  RegisterTrees();
  for (const IslandDesign& design : IslandDesigns()) {
    // Capturing by reference is sound because `design` names an element of the static list, not a
    // copy local to the loop.
    Assets::RegisterTemplate(
        "Islands/" + design.plan.key, [&design](Object& root) { BuildIsland(root, design); }, "Island");
    Assets::Register<Mesh>("IslandLikenesses/" + design.plan.key, [&design] { return design.Likeness(); });
  }
}

}  // namespace velmarin

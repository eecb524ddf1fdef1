// The tags by which contacts and queries tell objects apart.
#pragma once

#include <string_view>

namespace velmarin {

// Holds the object tags as compile-time strings, so that code that sets a tag and code that
// compares it can share one spelling. Each constant's text equals its name. Changing a text
// changes what matches wherever the constant is used, but not where the same tag is written out as
// a literal.
struct TagManager {
  static constexpr std::string_view Untagged = "Untagged";
  static constexpr std::string_view Tree = "Tree";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view BlockNature = "BlockNature";
  static constexpr std::string_view Water = "Water";
  static constexpr std::string_view Supply = "Supply";
  static constexpr std::string_view Treasure = "Treasure";
  static constexpr std::string_view NatureItem = "NatureItem";
  static constexpr std::string_view Ore = "Ore";
  static constexpr std::string_view AttackHuman = "AttackHuman";
  static constexpr std::string_view CampA = "CampA";
  static constexpr std::string_view CampB = "CampB";
  static constexpr std::string_view CanvasRoot = "CanvasRoot";
  static constexpr std::string_view BreakItem = "BreakItem";
  static constexpr std::string_view Stone = "Stone";
  static constexpr std::string_view CoconutTree = "CoconutTree";
};

}  // namespace velmarin

/*
 * Decides the meshes, the cloth colour and the bearing that a person is assembled from. Fighters
 * and workers are chosen by their type, villagers by a number that wraps round a fixed list, and
 * the angler has an outfit of his own. A type without a case of its own comes out as villager 0.
 */
#include "content/people/outfits.h"

#include <array>
#include <cstdlib>

#include "content/palette.h"
#include "content/people/figure.h"
#include "content/people/figure_models.h"

namespace velmarin {

using namespace models;
using namespace palette;

Outfit OutfitOf(HumanType type) {
  switch (type) {
    case HumanType::Archer:
      // The empty braces leave the right hand bare, because the bow belongs in the left. The other
      // armed kinds hold their tool in the right, and the swordsman adds a shield on the left.
      return {ArcherHead(), ArcherBody(), kFriend, Bearing::Bow, {}, Longbow()};
    case HumanType::Bomberman:
      return {BombermanHead(), BombermanBody(), kFriend, Bearing::Bomb, HandBomb()};
    case HumanType::Guard:
      return {GuardHead(), ArmouredBody(), kFriend, Bearing::Spear, Spear()};
    case HumanType::Swordsman:
      return {SwordsmanHead(), ArmouredBody(), kFriend, Bearing::Sword, Sword(), Shield()};
    case HumanType::Miner:
      return {MinerHead(), OverallsBody(), kOrange, Bearing::Pick, Pickaxe()};
    case HumanType::Timberjack:
      return {TimberjackHead(), OverallsBody(), kLeaf, Bearing::Axe, WoodAxe()};
    case HumanType::Farmer:
      return {FarmerHead(), OverallsBody(), kCream, Bearing::Hoe, Hoe()};
    case HumanType::Cannon:
    case HumanType::Civilian:
      break;
  }
  return VillagerOutfit(0);
}

Outfit VillagerOutfit(int variant) {
  // The rows must match kVillagerVariants: too many do not compile, and too few leave empty
  // outfits at the end.
  const std::array<Outfit, Figure::kVillagerVariants> outfits{{
      {GirlHead(), DressBody(), kPink},
      {BoyHead(), TunicBody(), kTeal},
      {ElderHead(), TunicBody(), kViolet},
      {KerchiefHead(), DressBody(), kYellow},
      {CapHead(), TunicBody(), kOrange},
      {GrannyHead(), DressBody(), kTeal},
      {GirlHead(), DressBody(), kViolet},
      {BoyHead(), OverallsBody(), kYellow},
  }};
  // The remainder keeps the sign of the variant, so abs comes after it: with eight variants, -9
  // gives -1 and then row 1. Taking abs first would overflow for the smallest int.
  return outfits.at(std::abs(variant % Figure::kVillagerVariants));
}

Outfit AnglerOutfit() { return {.head = AnglerHead(), .body = TunicBody(), .cloth = kRoofBlue}; }

}  // namespace velmarin

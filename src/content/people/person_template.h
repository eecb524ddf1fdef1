// What the templates of all people, and the spawners that place them, are built from:
//
//   auto& miner = BuildPerson<Miner>(object, HumanType::Miner);
//   miner.animator->On(Figure::kBlowLands, [&miner] { miner.CheckAttackTarget(); });
#pragma once

#include <span>
#include <string>

#include "actors/people/chaser.h"
#include "content/people/figure.h"

namespace velmarin {

// Gives the person its layer, body, collider, figure and death cry, tags a fighter, and has the end of the
// death animation remove it. A chaser's attack animation is bound to PlayAttackSound.
Figure& EquipPerson(Human& human, HumanType type);

// The figure is the child "Figure".
template <std::derived_from<Human> Kind>
Kind& BuildPerson(Object& object, HumanType type) {
  Kind& person = object.Add<Kind>();
  EquipPerson(person, type);
  return person;
}

// A polygon for a spawner's group, with its corners in the parent's frame.
Object& AddBorder(Object& parent, std::string name, std::span<const Vec2> corners);

}  // namespace velmarin

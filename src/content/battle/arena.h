// The field before the enemy's castle on which battles are fought. Its land is in assets/tables/arena.json.
#pragma once

namespace velmarin {

// The template "HumanBattle".
void RegisterArena();

}  // namespace velmarin

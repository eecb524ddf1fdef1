// The icons of the interface, each a picture of a model. Every one is also the asset "Icons/<Name>".
#pragma once

#include "engine/render/bitmap.h"

namespace velmarin {
namespace icons {

// Resources, named as in ResourcesType.
Sprite LevelUpPoint();
Sprite Wood();
Sprite IronOre();
Sprite GoldOre();
Sprite Stone();
Sprite Iron();
Sprite Gold();
Sprite BlueCrytal();
Sprite GreenCrytal();
Sprite RedCrytal();
Sprite Crop();
Sprite Plank();
Sprite Conch();
Sprite Coral();
Sprite Startfish();
Sprite Egg();
Sprite Coconut();

// The HUD.
Sprite Map();
Sprite Task();
Sprite DailyTask();
Sprite Rank();
Sprite Settings();
Sprite CameraTurn();
Sprite Regrow();
Sprite Axe();
Sprite Hammer();
Sprite Heart();
Sprite Attack();
Sprite Trade();
Sprite Station();
Sprite Island();
// The same, fine enough for the loading panel.
Sprite LargeIsland();
Sprite Tree();
Sprite Gift();

// The villagers' moods.
Sprite Happy();
Sprite Sad();
Sprite Song();
Sprite Request();

// The player, whole and broken down, and the first three places of a leaderboard.
Sprite Robot();
Sprite BrokenRobot();
Sprite GoldMedal();
Sprite SilverMedal();
Sprite BronzeMedal();

// Weapons.
Sprite Bullet();
Sprite Flamethrower();
Sprite Missile();
Sprite Speed();

}  // namespace icons

void RegisterIcons();

}  // namespace velmarin

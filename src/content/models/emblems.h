// The things that stand for actions and weapons in the interface. Each faces -z and is 1 to 2 units across.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

Mesh MapEmblem();
Mesh TaskEmblem();
Mesh DailyTaskEmblem();
Mesh RankEmblem();
// For the places 0 to 2. Its face is left blank for the number.
Mesh MedalEmblem(int place);
Mesh SettingsEmblem();
Mesh CameraTurnEmblem();
Mesh RegrowEmblem();
Mesh AxeEmblem();
Mesh HammerEmblem();
Mesh HeartEmblem();
Mesh AttackEmblem();
Mesh TradeEmblem();
Mesh StationEmblem();
Mesh IslandEmblem();
Mesh TreeEmblem();
Mesh GiftEmblem();

Mesh BulletEmblem();
Mesh FlamethrowerEmblem();
Mesh MissileEmblem();
Mesh SpeedEmblem();

}  // namespace velmarin::models

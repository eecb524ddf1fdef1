// The turret of the meteor island, which sweeps its beam round and burns down each tree that it finds.
#pragma once

namespace velmarin {

class Object;

void BuildLaserTurret(Object& site);

}  // namespace velmarin

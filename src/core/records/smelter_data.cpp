#include "core/records/smelter_data.h"

namespace velmarin {

void SmelterData::Init() {
  lastSetResTime = kNever;
  inResType = ResourcesType::IronOre;
  outResType = ResourcesType::Iron;
  inResCount = 0;
}

}  // namespace velmarin

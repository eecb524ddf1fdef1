// The game's tables, under the keys that their records in core/config name.
#pragma once

namespace velmarin {

void RegisterTables();

}  // namespace velmarin

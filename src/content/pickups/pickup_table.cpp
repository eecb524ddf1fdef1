/*
 * Reads the pickup table on the first call and hands out that one constant copy from then on.
 */
#include "content/pickups/pickup_table.h"

#include "content/tables/table_reader.h"

namespace velmarin {

const PickupTable& PickupTable::Get() {
  static const auto table = ReadTable<PickupTable>("tables/pickups.json");
  return table;
}

}  // namespace velmarin

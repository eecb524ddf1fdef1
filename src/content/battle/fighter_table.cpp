/*
 * Reads the table of fighters on the first call and keeps it for later ones.
 */
#include "content/battle/fighter_table.h"

#include "content/tables/table_reader.h"

namespace velmarin {

const FighterTable& Fighters() {
  static const auto table = ReadTable<FighterTable>("tables/fighters.json");
  return table;
}

}  // namespace velmarin

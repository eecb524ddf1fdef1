/*
 * Ties each table's asset key and record type to its JSON file. Nothing is read during this call:
 * a mistake in a file ends the game when its key is first loaded.
 */
#include "content/tables/tables.h"

#include "content/tables/table_reader.h"
#include "core/config/building_config.h"
#include "core/config/human_image_config.h"
#include "core/config/human_task_config.h"
#include "core/config/random_human_name.h"
#include "core/config/resource_group.h"
#include "core/config/resource_image_config.h"
#include "core/config/task_config.h"

namespace velmarin {

void RegisterTables() {
  RegisterTable<ResourceImageConfig>("ResourceImageConfig", "tables/resources.json");
  RegisterTable<HumanImageConfig>("HumanImageConfig", "tables/humans.json");
  RegisterTable<TaskConfig>("TaskConfig", "tables/tasks.json");
  // Shares its record type with the table above, so only the key tells the two apart.
  RegisterTable<TaskConfig>("DailyTaskConfig", "tables/daily_tasks.json");
  RegisterTable<HumanTaskConfig>("HumanTaskConfig", "tables/requests.json");
  RegisterTable<EconomyConfig>("EconomyConfig", "tables/economy.json");
  RegisterTable<BuildingConfig>("BuildingConfig", "tables/buildings.json");
  RegisterTable<RandomHumanName>("RandomHumanName", "tables/names.json");
}

}  // namespace velmarin

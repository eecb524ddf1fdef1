/*
 * Fills the popup from the island and level handed in, and on release destroys it and asks the
 * game for the supply.
 */
#include "ui/island_level_up_panel.h"

#include "control/game_control.h"
#include "engine/ui/label.h"
#include "world/island_generator.h"

namespace velmarin {

void IslandLevelUpPanel::ShowLevel(Vec3Int islandIndex, int level) {
  // An index without an entry leaves the title as it was; the other texts are still filled.
  if (const auto island = Game().islandPrefabDic.find(islandIndex); island != Game().islandPrefabDic.end()) {
    title->text = fmt::format("{0}{1}", GameTools::GetTranslation(island->second->islandName),
                              GameTools::GetTranslation("升级了"));
  }
  const int earning = GameControl::GetIslandResourceCount(level);
  levelText->text = fmt::format("{0}: {1}", GameTools::GetTranslation("当前等级"), level);
  des->text = fmt::format("{0}: <color=#0068FF>{1}</color> (<color=#56C307>+{2}</color>)\n{3}",
                          GameTools::GetTranslation("资源收益"), earning,
                          earning - GameControl::GetIslandResourceCount(level - 1),
                          GameTools::GetTranslation("树木变得更健壮了"));
}

void IslandLevelUpPanel::Release() {
  // A second call while the panel is already being destroyed ends here, so one popup brings one
  // supply.
  if (object.IsDoomed()) return;
  object.Hide();
  object.Destroy();
  Game().SetLevelUpPointSupply();
}

}  // namespace velmarin

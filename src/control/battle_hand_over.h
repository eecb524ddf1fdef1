// The way from the island into a battle, and back.
#pragma once

namespace velmarin {

// The battle itself is built and removed by whoever hears "StartBattle" and "StopBattle".
class BattleHandOver {
 public:
  // A player without soldiers is told where to get some instead.
  void StartBattle();
  void StopBattle();
};

}  // namespace velmarin

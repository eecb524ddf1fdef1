// The ids by which the task tables and the saves know the main tasks.
#pragma once

namespace velmarin::task {

inline constexpr int kWood = 0;
inline constexpr int kSecondIsland = 10;
inline constexpr int kIslandLevel1 = 20;
inline constexpr int kPlayerLevel1 = 30;
inline constexpr int kIslandLevel2 = 40;
inline constexpr int kPlayerLevel2 = 50;
inline constexpr int kEggs = 60;
inline constexpr int kFiveIslands = 70;
inline constexpr int kPlayerLevel3 = 80;
inline constexpr int kCrop = 85;
inline constexpr int kPlanks = 90;
inline constexpr int kArmy = 100;
inline constexpr int kSeaItems = 110;
inline constexpr int kWinBattle = 120;
inline constexpr int kStartTower = 130;
inline constexpr int kCoconuts = 140;
inline constexpr int kMeteorite = 150;

}  // namespace velmarin::task

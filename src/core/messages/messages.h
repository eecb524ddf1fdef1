// The names that the game publishes on the message bus.
#pragma once

#include <string_view>

namespace velmarin::messages {

// Gives senders and receivers one spelling for each message name. A receiver compares the whole
// text, capitals included, so a name that differs in one letter reaches no reaction and raises no
// error. A name typed out by hand, as a sender component allows, must therefore match the text
// here, and changing a text means changing it there too. Each constant views a string literal,
// which lasts for the whole run.
inline constexpr std::string_view kAddTimberjack = "AddTimberjack";
inline constexpr std::string_view kTimberjackTimeEnd = "TimberjackTimeEnd";
inline constexpr std::string_view kStartBattle = "StartBattle";
inline constexpr std::string_view kStopBattle = "StopBattle";
inline constexpr std::string_view kTreeAutoGrow = "TreeAutoGrow";
inline constexpr std::string_view kCloseTreasureMiner = "CloseTreasureMiner";
inline constexpr std::string_view kSmelterWorkStart = "SmelterWorkStart";
inline constexpr std::string_view kSmelterCompleted = "SmelterCompleted";
inline constexpr std::string_view kLoggingFastWork = "LoggingFastWork";
inline constexpr std::string_view kStoneDoorBreak = "StoneDoorBreak";
inline constexpr std::string_view kStartTowerBuilding = "StartTowerBuilding";
inline constexpr std::string_view kTowerBuildingFast = "TowerBuildingFast";
inline constexpr std::string_view kTowerBuildComplete = "TowerBuildComplete";
inline constexpr std::string_view kBuildingDestroy = "BuildingDestroy";
inline constexpr std::string_view kCloseAllPanel = "CloseAllPanel";
inline constexpr std::string_view kIslandTileSelected = "IslandTileSelected";

}  // namespace velmarin::messages

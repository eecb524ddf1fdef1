// The saved records of the buildings that keep only a few stamps and counts.
#pragma once

#include <vector>

#include "core/crop_cycle.h"
#include "core/game_resources.h"
#include "engine/time/time.h"

namespace velmarin {

// The timed resource station.
struct ChronosphereData {
  DateTime lastChronosphereTime = Time::Now();
  // The current offer.
  std::vector<GameResourceItem> items;

  void Init() { *this = {}; }
  // From one offer to the next.
  static constexpr float GetRefreshHours() { return 3; }

  static void Fields(auto& self, auto&& field) {
    field("lastChronosphereTime", self.lastChronosphereTime);
    field("items", self.items);
  }
};

struct FarmData {
  DateTime lastWorkDate = Time::Now();
  CropCycle cropCycle = CropCycle::Clear;

  static void Fields(auto& self, auto&& field) {
    field("lastWorkDate", self.lastWorkDate);
    field("cropCycle", self.cropCycle);
  }
};

struct BigTowerData {
  // Whether the site has been unlocked, and whether a floor is going up now.
  bool isStartBuilding = false;
  bool isBuilding = false;
  DateTime startBuilTime = Time::Now();
  int floorCount = 0;

  static void Fields(auto& self, auto&& field) {
    field("isStartBuilding", self.isStartBuilding);
    field("isBuilding", self.isBuilding);
    field("startBuilTime", self.startBuilTime);
    field("floorCount", self.floorCount);
  }
};

// The recycling trade.
struct RecycleData {
  DateTime lastCycleRefreshTime = Time::Now();
  int curRecycleIndex = 0;
  bool hasRecycled = false;

  static void Fields(auto& self, auto&& field) {
    field("lastCycleRefreshTime", self.lastCycleRefreshTime);
    field("curRecycleIndex", self.curRecycleIndex);
    field("hasRecycled", self.hasRecycled);
  }
};

struct SpaceshipData {
  int energy = 0;

  void Init() { *this = {}; }

  static void Fields(auto& self, auto&& field) { field("energy", self.energy); }
};

struct ShipData {
  DateTime lastShipData = Time::Now();
  bool isShow = false;

  static void Fields(auto& self, auto&& field) {
    field("lastShipData", self.lastShipData);
    field("isShow", self.isShow);
  }
};

}  // namespace velmarin

// The saved record of which hints and first-time offers the player has already had.
#pragma once

#include <vector>

#include "core/resources_type.h"

namespace velmarin {

// Each flag starts false and stands alone: nothing here sets them or ties one to another. Those
// named with `isFirst` start false too, so the name alone does not say which value means that the
// moment has passed.
struct Guide {
  bool firstTips = false;
  bool firstVisableTower = false;
  bool secondVisableTower = false;
  bool firstSupply = false;
  bool firstHumanTip = false;
  bool firstTreasure = false;
  bool firstTimberjack = false;
  bool firstLogging = false;
  bool firstIslandTip = false;
  bool isFirstPlayerData = false;
  bool isFirstHumanMood = false;
  bool firstChangePlayerName = false;
  bool hasChangedPlayerName = false;
  bool firstCutDownTip = false;
  bool firstAddTimberjackTime = false;
  bool firstGrowIslandTree = false;
  bool isFirstRecycle = false;
  bool hasShowFeedback = false;
  // The kinds whose introducing popup has been shown.
  std::vector<ResourcesType> resourcePanel;

  // Passes each member to the visitor with its name; since the type of `self` is deduced, one list
  // serves both a constant record and one being filled. A member left out here would never reach
  // the visitor. The visitor knows the members by these strings, so a member can be renamed
  // freely, but a changed string, `Visable` spelling included, is a different field to it.
  static void Fields(auto& self, auto&& field) {
    field("firstTips", self.firstTips);
    field("firstVisableTower", self.firstVisableTower);
    field("secondVisableTower", self.secondVisableTower);
    field("firstSupply", self.firstSupply);
    field("firstHumanTip", self.firstHumanTip);
    field("firstTreasure", self.firstTreasure);
    field("firstTimberjack", self.firstTimberjack);
    field("firstLogging", self.firstLogging);
    field("firstIslandTip", self.firstIslandTip);
    field("isFirstPlayerData", self.isFirstPlayerData);
    field("isFirstHumanMood", self.isFirstHumanMood);
    field("firstChangePlayerName", self.firstChangePlayerName);
    field("hasChangedPlayerName", self.hasChangedPlayerName);
    field("firstCutDownTip", self.firstCutDownTip);
    field("firstAddTimberjackTime", self.firstAddTimberjackTime);
    field("firstGrowIslandTree", self.firstGrowIslandTree);
    field("isFirstRecycle", self.isFirstRecycle);
    field("hasShowFeedback", self.hasShowFeedback);
    field("resourcePanel", self.resourcePanel);
  }
};

}  // namespace velmarin

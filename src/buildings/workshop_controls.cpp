/*
 * Keeps a workshop's load in whole lots: the slider's value is rounded down to `setCount`, from
 * which both counters, the button and the warning follow.
 */
#include "buildings/workshop_controls.h"

#include <algorithm>

#include "control/game_control.h"
#include "core/game_tools.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/animated_button.h"
#include "ui/resource_item_ui.h"

namespace velmarin {
namespace {

// Rounds down, so 10 in lots of 3 gives 9. `lot` must not be 0.
int InWholeLots(int count, int lot) { return count - count % lot; }

}  // namespace

// With a lot of 3 and room for 50, a stock of 10 gives 9, and a stock of 1 still gives 3.
int WorkshopControls::LargestLoad(ResourcesType input, int lot, int maxCapacity) {
  return InWholeLots(std::max(std::min(maxCapacity, Game().GetReourceCount(input)), lot), lot);
}

void WorkshopControls::ShowKind(ResourceItemUI& counter, ResourcesType type) {
  counter.type = type;
  counter.Init();
}

void WorkshopControls::ShowOverview(int lot, double secondsLeft) const {
  proportionText->text = fmt::format("{} / 1", lot);
  needTimeText->text = GameTools::TimeSpanToString(FromSeconds(std::max(secondsLeft, 0.0)), true);
}

void WorkshopControls::ShowChoice(ResourcesType input, int lot) {
  setCount = InWholeLots(ToCount(setResSlider->Value()), lot);
  inputRes->SetCount(setCount);
  outputRes->SetCount(setCount / lot);
  const bool isCovered = Game().GetReourceCount(input) >= setCount;
  // A slider value below one lot rounds to 0, which counts as covered, so the second test is
  // needed.
  setResButton->interactable = isCovered && setCount >= lot;
  notEnough->SetShown(!isCovered);
}

}  // namespace velmarin

// An egg or a nut that pops out of a felled tree.
#pragma once

#include <optional>

#include "world/nature/nature_item.h"

namespace velmarin {

class PlaySound;

class TreeItem final : public NatureItem {
 public:
  Ref<PlaySound> showSound;
  Ref<PlaySound> hideSound;
  // How fast it leaps away, and up.
  float speed = 5;
  float speedY = 15;

  // Ignored in its first second. Each kind is introduced through the reward popup once.
  void OnHit() override;

 private:
  void OnStart() override;

  std::optional<double> startTime_;
};

}  // namespace velmarin

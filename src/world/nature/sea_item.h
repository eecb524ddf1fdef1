// A find that has washed up in the shallows, under a rainbow.
#pragma once

#include "world/nature/nature_item.h"

namespace velmarin {

class PlaySound;

// Its Animator has a state "Show" that ends by calling ShowEnd.
class SeaItem final : public NatureItem {
 public:
  Ref<PlaySound> showSound;
  Ref<PlaySound> hideSound;

  void OnHit() override;
  void ShowEnd();

 private:
  void OnStart() override;
  void OnDestroy() override;

  Ref<Object> rainbow_;
  bool isShow_ = false;
};

}  // namespace velmarin

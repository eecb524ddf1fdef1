// A crate that has fallen from the sky, with a weapon or a level-up point in it.
#pragma once

#include <string>

#include "core/supply_type.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"

namespace velmarin {

class Supply final : public Component {
 public:
  SupplyType type = SupplyType::None;
  // What the supply panel and the skill button show of it.
  Sprite sprite;
  std::string title;
  std::string des;
  std::string adsDes;
  // The panel offers a longer time for a video.
  bool isAds = false;

  Event<> onLanded;

  // Of the template of a crate of that kind.
  static std::string KeyOf(SupplyType type);

  // The robot has taken it: it shrinks away.
  void OnHit();

 private:
  void OnDestroy() override { Release(); }
  void Release();

  bool isHit_ = false;
};

}  // namespace velmarin

// One row of the rank panel.
#pragma once

#include "core/rank.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"

namespace velmarin {

class Image;
class Label;

class RankCell final : public Component {
 public:
  Ref<Label> rankText;
  Ref<Label> nameText;
  Ref<Label> scoreText;
  // Shows the medal of the first three places.
  Ref<Image> rankImage;
  Sprite first;
  Sprite second;
  Sprite third;

  Rank rank;
  int cellIndex = 0;

  void ConfigureCell(const Rank& info, int index);
  void Clear();
};

}  // namespace velmarin

// Gives an image one of a list of colours.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace velmarin {

class ImageChangeColor final : public Component {
 public:
  std::vector<Color> colors;
  // The object's own when not set.
  Ref<Image> image;

  // An index outside the list changes nothing.
  void ChangeColor(int colorIndex) {
    if (!image) image = object.Get<Image>();
    if (image && colorIndex >= 0 && colorIndex < std::ssize(colors)) image->color = colors[colorIndex];
  }
};

}  // namespace velmarin

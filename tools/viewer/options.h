// The viewer's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace velmarin {

struct ViewerOptions {
  static constexpr std::string_view kUsage = R"(usage: velmarin-view OUT.png [OPTION]... KEY...
Draws templates, meshes and sprites side by side, and lists them in order. A KEY that names nothing stands
for all that begin with it. Every model that the content has named is there as "Models/<name>".
  --cell WxH      the size of one picture (320x320)
  --columns N     pictures in a row
  --yaw A,B...    degrees around the thing, one picture for each; 0 sees its +z side (30)
  --pitch A       degrees above it (28)
  --time S,T...   seconds after it is made, one picture for each (0)
  --distance D    of the camera, in place of fitting the thing to the picture
  --target X,Y,Z  what the camera then looks at (0,1,0)
  --fov A         the field of view (30)
  --quality N     0, 1 or 2 (2)
  --ground 0      the open sea in place of the lawn
)";

  // Nothing when the line is not understood.
  static std::optional<ViewerOptions> Parse(std::span<const std::string> words);

  std::string output;
  std::vector<std::string> keys;
  Vec2Int cell{320, 320};
  // Zero or less lets ContactSheet choose from the number of pictures.
  int columns = 0;
  std::vector<float> yaws{30};
  float pitch = 28;
  // Should rise, since the clock only moves forward: after 2, a time of 1 is also photographed at
  // about 2 seconds.
  std::vector<float> times{0};
  // When empty, Studio::Aim works the distance out from the bounds of the thing and looks at their
  // centre. Only a given distance brings target into use.
  std::optional<float> distance;
  Vec3 target = kUp;
  float fieldOfView = 30;
  int quality = 2;
  // Also decides whether a bare mesh that reaches below height 0 is lifted, which is not done over
  // the sea.
  bool hasGround = true;
};

}  // namespace velmarin

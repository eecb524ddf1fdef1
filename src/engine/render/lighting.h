// The mood of a place: its sun, sky and haze.
#pragma once

#include "engine/math/color.h"
#include "engine/render/listed.h"

namespace velmarin {

// The defaults are a clear late morning.
struct Daylight {
  // Degrees above the horizon, and the heading of the sun from +z toward +x.
  float sunElevation = 50;
  float sunHeading = 235;
  Color sunColor = Color::Hex(0xFFF0D2);
  float sunStrength = 0.85f;

  // What reaches the shade: from above, and back from the ground.
  Color skyLight = Color::Hex(0xB4CCFF);
  Color bounceLight = Color::Hex(0xA89C8C);
  float ambientStrength = 0.6f;

  // The sky runs from the haze at the horizon up to `zenithColor`.
  Color zenithColor = Color::Hex(0x4A9FEA);
  Color hazeColor = Color::Hex(0xC4E8F7);
  // Distances from the camera.
  float hazeStart = 45;
  float hazeEnd = 320;

  // How far from the camera shadows are drawn. The shorter, the sharper they are.
  float shadowDistance = 75;

  Vec3 TowardSun() const { return Euler(-sunElevation, sunHeading, 0) * kForward; }
};

// The running one that was enabled last rules; without any, the default Daylight does.
class Lighting : public Listed<Lighting>, public Daylight {
 public:
  explicit Lighting(const Daylight& daylight = {}) : Daylight(daylight) {}
};

}  // namespace velmarin

// The mood of a place: its sun, sky and haze.
#pragma once

#include "engine/math/color.h"
#include "engine/render/listed.h"

namespace velmarin {

// The defaults are a clear late morning.
struct Daylight {
  // Degrees above the horizon, and the heading of the sun from +z toward +x.
  float sunElevation = 50;
  float sunHeading = 220;
  Color sunColor = Color::Hex(0xFFF0C2);
  float sunStrength = 0.82f;

  // What reaches the shade: from above, and back from the ground.
  Color skyLight = Color::Hex(0xBCCCFF);
  Color bounceLight = Color::Hex(0xB8AA98);
  float ambientStrength = 0.72f;

  // The sky runs from the haze at the horizon up to `zenithColor`.
  Color zenithColor = Color::Hex(0x4A9FEA);
  Color hazeColor = Color::Hex(0xBDEBFA);
  // Distances in front of the camera.
  float hazeStart = 45;
  float hazeEnd = 320;

  // How far in front of the camera shadows are drawn. The shorter, the sharper they are.
  float shadowDistance = 70;

  Vec3 TowardSun() const { return Euler(-sunElevation, sunHeading, 0) * kForward; }
};

// The running one that was enabled last rules; without any, the default Daylight does.
class Lighting : public Listed<Lighting>, public Daylight {
 public:
  explicit Lighting(const Daylight& daylight = {}) : Daylight(daylight) {}
};

}  // namespace velmarin

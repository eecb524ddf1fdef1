/*
 * Gives the base class half of the axes and has it add their opposites: 3 make 6 neighbours, and 7
 * make 14.
 */
#include "world/grid/cube_grid.h"

#include <tuple>

namespace velmarin::Tessaloom {
inline namespace CubeImplementation {

void CubeGrid::Initialize() {
  std::vector axes{kRight, kUp, kForward};
  if (connexity_ == CubeConnexity::CubeWithDiag) {
    axes.insert(axes.end(), {kRight + kForward, kRight - kForward, kUp + kForward, kUp - kForward});
  }
  std::ignore = Init(axes, /*mirrored=*/true);
}

}  // namespace CubeImplementation
}  // namespace velmarin::Tessaloom

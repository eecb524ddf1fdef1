#include "world/grid/hexagonal_grid.h"

#include <array>
#include <numbers>
#include <tuple>

namespace velmarin::Tessaloom {
inline namespace HexagonalImplementation {
namespace {

constexpr float kWidth = std::numbers::sqrt3_v<float>;
constexpr float kRowStep = 1.5f;
constexpr std::array kAxes{Vec3(kWidth, 0, 0), kUp, Vec3(kWidth / 2, 0, kRowStep),
                           Vec3(kWidth / 2, 0, -kRowStep)};

}  // namespace

void HexagonalGrid::Initialize() { std::ignore = Init(kAxes, /*mirrored=*/true); }

void HexagonalGrid::Clear() {
  for (Object* child : object.Children()) {
    // Hiding takes a cell out of the table now, and not only at the end of the frame.
    child->Hide();
    child->Destroy();
  }
}

}  // namespace HexagonalImplementation
}  // namespace velmarin::Tessaloom

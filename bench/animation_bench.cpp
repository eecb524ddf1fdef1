// What a crowd of animated figures costs.
#include <array>

#include "bench.h"
#include "content/people/figure.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

const Bench kBench("animation", [](Report& report) {
  using enum HumanType;
  constexpr std::array kKinds{Archer, Bomberman, Guard, Swordsman};
  constexpr std::array kFlags{Figure::kMove, Figure::kFastMove, Figure::kAttack};
  BareEngine engine;
  for (int i = 0; i < 800; ++i) {
    // Neither build nor flag is tied to the other: 4 kinds and 3 flags share no factor, so all 12
    // pairs occur. Figure 0 is an Archer with kMove, figure 4 an Archer with kFastMove.
    Figure& figure = Figure::Build(Object::Create("Soldier"), kKinds[i % kKinds.size()]);
    figure.animator->SetFlag(kFlags[i % kFlags.size()], true);
  }
  const auto frame = [&] { engine.Frame(); };
  report.AtMost("800 soldiers that walk, run and attack", MedianMilliseconds(200, frame), 2, "ms");
  // Counts one frame, after the 200 timed ones have let buffers grow.
  report.AtMost("  allocations in such a frame", AllocationsIn(frame), 0);
});

}  // namespace
}  // namespace velmarin

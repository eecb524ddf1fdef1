#include "bench.h"
#include "content/models/trees.h"
#include "engine/render/render_icon.h"
#include "engine/render/renderer.h"
#include "support/harness.h"

namespace velmarin {
namespace {

constexpr int kRuns = 31;

// A frame is read back, which is the one way to know that the device has finished it.
double FrameMilliseconds(Harness& game, int quality) {
  Renderer::SetQuality(quality);
  game.Draw();
  return MedianMilliseconds(kRuns, [&] { game.Capture(); });
}

const Bench kBench("render", [](Report& report) {
  Harness game;
  game.PassLogo();
  game.TapWhenReady("好的");
  game.Wait(1);
  report.AtMost("a frame of the home island at quality 0, read back", FrameMilliseconds(game, 0), 12, "ms");
  report.AtMost("  at quality 1", FrameMilliseconds(game, 1), 25, "ms");
  report.AtMost("  triangles", Renderer::Stats().triangles, 200'000);
  report.Note("  at quality 2, without a finish", FrameMilliseconds(game, 2), "ms");

  const MeshData& tree = *models::RoundTree();
  report.Note("an icon of 160 pixels", MedianMilliseconds(kRuns, [&] { RenderIcon(tree); }), "ms");
});

}  // namespace
}  // namespace velmarin

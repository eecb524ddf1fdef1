// Turns images and labels into quads. Private to this folder; it needs a graphics context.
#pragma once

#include <vector>

#include "engine/ui/atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/quad_batch.h"

namespace velmarin {

class Painter {
 public:
  void PaintCanvases();

 private:
  void Gather();
  void AddShape(const UiNode& node);
  void AddSprite(const UiNode& node);
  void AddText(const UiNode& node, float outline);
  Quad& AddQuad(const UiNode& node, Rect area, Color color);
  // `pixel` is the length of one of the patch's texels in the node's frame.
  Quad& AddPatch(const UiNode& node, const Atlas::Patch& patch, Vec2 corner, Vec2 pixel, Color color);

  Atlas atlas_;
  QuadBatch batch_;
  std::vector<Quad> quads_;
};

}  // namespace velmarin

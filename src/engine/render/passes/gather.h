// Turns the running components into what the passes draw.
#pragma once

#include "engine/render/passes/frame_view.h"
#include "engine/render/passes/mesh_queue.h"
#include "engine/render/passes/soft_pass.h"

namespace velmarin {

void Gather(const FrameView& view, MeshQueue& meshes, SoftPass& soft);

}  // namespace velmarin

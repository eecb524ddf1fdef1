// Every draw call goes through here, so that it is counted.
#pragma once

#include "engine/base/per_run.h"
#include "engine/render/renderer.h"

namespace velmarin::gl {

inline RenderStats& drawn = PerRun<RenderStats>();

// From the bound vertex array, with the program in use.
void DrawTriangles(int firstVertex, int vertexCount);
// The indices are 32 bits wide.
void DrawIndexed(int firstIndex, int indexCount, int instanceCount = 1);

}  // namespace velmarin::gl

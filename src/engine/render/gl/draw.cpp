/*
 * Issues the GL draw calls and adds each one to the shared counts of calls and triangles.
 */
#include "engine/render/gl/draw.h"

#include <cstdint>

#include <GLES3/gl3.h>

namespace velmarin::gl {

void DrawTriangles(int firstVertex, int vertexCount) {
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  ++drawn.drawCalls;
  drawn.triangles += vertexCount / 3;
}

// Index 6 starts at byte 24. Drawing 6 indices in 10 instances counts as one call and 20
// triangles.
void DrawIndexed(int firstIndex, int indexCount, int instanceCount) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
  const auto* start = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, start, instanceCount);
  ++drawn.drawCalls;
  drawn.triangles += indexCount / 3 * instanceCount;
}

}  // namespace velmarin::gl

// The grid package's questions about layers.
#pragma once

#include "engine/scene/layer.h"

namespace velmarin::Tessaloom {
inline namespace Utilities {

struct FuncLayer {
  static bool HaveLayer(LayerMask layerMask, Layer layer) { return layerMask.Has(layer); }
};

}  // namespace Utilities
}  // namespace velmarin::Tessaloom

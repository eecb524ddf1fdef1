// The grid package's questions about layers.
#pragma once

#include "engine/scene/layer.h"

namespace velmarin::Tessaloom::inline Utilities {

struct FuncLayer {
  static bool HaveLayer(LayerMask layerMask, Layer layer) { return layerMask.Has(layer); }
};

}  // namespace velmarin::Tessaloom::inline Utilities

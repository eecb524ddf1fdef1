/*
 * Turns layer names into indices by their place in one process-wide list, and sets of layers into
 * masks with one bit per index.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/base/log.h"

namespace velmarin {
namespace {

constexpr std::size_t kMaxLayers = 32;

std::deque<std::string>& LayerNames() {
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
  auto& names = LayerNames();
  index_ = std::find(names.begin(), names.end(), name) - names.begin();
  // The index reaches the limit only when the name is new and all 32 places are taken.
  if (index_ == kMaxLayers) Log::Fatal(fmt::format("no room for the layer \"{}\"", name));
  if (index_ == names.size()) names.emplace_back(name);
}

LayerMask::LayerMask(std::initializer_list<Layer> layers) {
  for (const Layer layer : layers) bits_ |= 1u << layer.Index();
}

LayerMask LayerMask::Inverted() const {
  LayerMask inverted;
  inverted.bits_ = ~bits_;
  return inverted;
}

}  // namespace velmarin

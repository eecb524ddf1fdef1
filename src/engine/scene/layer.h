// Named groups of objects, by which queries and contacts choose what they see.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace velmarin {

// A name stands for the same layer throughout the process. There can be 32.
class Layer {
 public:
  // The layer "Default".
  Layer() = default;
  explicit Layer(std::string_view name);

  int Index() const { return index_; }
  bool operator==(const Layer&) const = default;

 private:
  std::uint8_t index_ = 0;
};

class LayerMask {
 public:
  LayerMask() = default;
  LayerMask(std::initializer_list<Layer> layers);
  static LayerMask All() { return LayerMask().Inverted(); }

  bool Has(Layer layer) const { return (bits_ >> layer.Index() & 1) != 0; }
  std::uint32_t Bits() const { return bits_; }
  LayerMask Inverted() const;
  bool operator==(const LayerMask&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace velmarin

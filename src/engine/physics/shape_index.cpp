/*
 * Keeps the leaf of each shape, the trigger roster and the mask of used layers in line with the
 * trees, and stores colliding layers in both directions.
 */
#include "engine/physics/shape_index.h"

#include <utility>

namespace velmarin {
namespace {

// A shape that has moved gets this much room to move on before its tree is touched again.
constexpr float kSlack = 0.3f;

}  // namespace

ShapeIndex::ShapeIndex() { collidingLayers_.fill(LayerMask::All().Bits()); }

void ShapeIndex::RefreshStale() {
  while (stale_.Size() > 0) stale_.ForEach([](PlacedShape& shape) { shape.Refresh(); });
}

void ShapeIndex::Update(PlacedShape& shape) {
  const Bounds& bounds = shape.solid_.WorldBounds();
  btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
  btDbvt& tree = trees_[shape.layer_.Index()];
  shape.movedAt_ = Tick();
  if (shape.leaf_) {
    // Bullet leaves the leaf alone while it still contains the new box. Otherwise the new box is
    // stored 0.3 larger on each side, so a further move of 0.2 costs nothing.
    tree.update(shape.leaf_, volume, kSlack);
    return;
  }
  shape.leaf_ = tree.insert(volume, &shape);
  usedLayers_ |= 1U << shape.layer_.Index();
  if (shape.collider.isTrigger && !shape.solid_.IsMesh()) triggers_.Join(shape, shape.triggerSeat_);
}

void ShapeIndex::Remove(PlacedShape& shape) {
  if (shape.leaf_) trees_[shape.layer_.Index()].remove(std::exchange(shape.leaf_, nullptr));
  shape.triggerSeat_.Leave();
}

void ShapeIndex::SetCollidingLayers(Layer layer, LayerMask others) {
  const std::uint32_t bit = 1U << layer.Index();
  for (int other = 0; other < kLayerCount; ++other) {
    // Pairing layer 3 with only layer 5 clears bit 3 in each row, sets it again in row 5, and
    // leaves row 3 with bit 5 alone.
    collidingLayers_[other] &= ~bit;
    if ((others.Bits() >> other & 1) != 0) collidingLayers_[other] |= bit;
  }
  collidingLayers_[layer.Index()] = others.Bits();
}

}  // namespace velmarin

// Finds the colliders near a place. Private to this folder.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/base/per_run.h"
#include "engine/physics/placed_shape.h"

namespace velmarin {

// Each layer has its own tree of boxes, so a search for one camp's soldiers never looks at the other's.
class ShapeIndex {
 public:
  ShapeIndex();

  // A count that orders everything that happens to shapes.
  std::uint64_t Tick() { return ++clock_; }
  void NoteStale(PlacedShape& shape) { stale_.Join(shape, shape.staleSeat_); }
  void RefreshStale();
  void Update(PlacedShape& shape);
  void Remove(PlacedShape& shape);

  Roster<PlacedShape>& TriggerShapes() { return triggers_; }
  // As the bits of a layer mask.
  std::uint32_t CollidingLayers(int layerIndex) const { return collidingLayers_[layerIndex]; }
  void SetCollidingLayers(Layer layer, LayerMask others);

  // Offers `visit` each shape on those layers whose box `isNear` accepts, until it returns false. The boxes
  // are loose, and the visit must not change the world.
  template <class IsNear, class Visit>
  void Search(std::uint32_t layers, const IsNear& isNear, const Visit& visit) {
    RefreshStale();
    for (layers &= usedLayers_; layers != 0; layers &= layers - 1) {
      const btDbvtNode* root = trees_[std::countr_zero(layers)].m_root;
      if (root && !Descend(*root, isNear, visit)) return;
    }
  }
  template <class Visit>
  void SearchIn(std::uint32_t layers, const Bounds& bounds, const Visit& visit) {
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    Search(
        layers, [&volume](const btDbvtVolume& box) { return Intersect(box, volume); }, visit);
  }

 private:
  static constexpr int kLayerCount = 32;

  template <class IsNear, class Visit>
  static bool Descend(const btDbvtNode& node, const IsNear& isNear, const Visit& visit) {
    if (!isNear(node.volume)) return true;
    if (node.isleaf()) return visit(*static_cast<PlacedShape*>(node.data));
    return Descend(*node.childs[0], isNear, visit) && Descend(*node.childs[1], isNear, visit);
  }

  std::array<btDbvt, kLayerCount> trees_;
  std::array<std::uint32_t, kLayerCount> collidingLayers_{};
  std::uint32_t usedLayers_ = 0;
  Roster<PlacedShape> stale_;
  Roster<PlacedShape> triggers_;
  std::uint64_t clock_ = 0;
};

inline ShapeIndex& shapeIndex = PerRun<ShapeIndex>();

}  // namespace velmarin

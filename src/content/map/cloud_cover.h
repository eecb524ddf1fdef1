// The mist and clouds that lie on the world map wherever no tile is shown.
#pragma once

#include <map>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace velmarin {

class MeshRenderer;

// It goes on the map's camera, and keeps just enough cover under it to fill the view however far that is
// dragged. Over tiles that have come into sight since the map was last open, the clouds part.
class CloudCover final : public Component {
 public:
  // `root` stands still at the map's origin. `focus` leads from the camera to the middle of its view.
  CloudCover(Object& root, Vec3 focus) : root_(root), focus_(focus) {}

 private:
  struct Cell {
    Ref<MeshRenderer> mist;
    Ref<MeshRenderer> cloud;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { root_->Hide(); }
  void OnAfterFrame() override;
  void Cover(const Cell& cell, Vec3Int index) const;
  // 1 under full cover, 0 in the clear.
  float CoverOf(Vec3Int index) const;

  Ref<Object> root_;
  Vec3 focus_;
  std::vector<Cell> cells_;
  std::vector<Mesh> shapes_;
  // When the clouds over each shown tile begin to part, in real time.
  std::map<Vec3Int, double> partingTimes_;
};

}  // namespace velmarin

// An ocean of random chunks in staggered rows, made and shown around a viewer. A scene may use it; the game's
// own world is the fixed map.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/template.h"
#include "engine/base/per_run.h"

namespace velmarin {

// A generator that starts with children, as in a world laid out by hand, does nothing.
class WorldGenerator final : public Component {
 public:
  enum class WorldSize { VerySmall = 0, Small = 1, Medium = 2, Large = 3, VeryLarge = 4 };

  struct Biome {
    std::string name;
    std::vector<Template> chunks;
  };

  // Its position and bounds are in the ground plane, as (x, z).
  class Chunk {
   public:
    // Scales the object and its place by `size`, and hides it.
    Chunk(Object& object, Vec2 latticePosition, float size, Object& parent);

    Ref<Object> chunkObject;
    Vec2 position;
    Bounds bounds;

    void SetVisible(bool visible) const;
    bool IsVisible() const { return chunkObject && chunkObject->IsShown(); }
    void UpdateChunk(float maxViewDst) const;
  };

  // Where the viewer was at the last update.
  static inline Vec2& viewerPosition = PerRun<Vec2>();

  Ref<Object> viewer;
  std::vector<Biome> biomes;

  // An infinite world follows the viewer, and keeps `hiddenViewDst` rings of chunks ready beyond its view.
  bool infiniteWorld = true;
  float maxViewDst = 10;
  int hiddenViewDst = 10;
  // A finite one is made once, as far as the distance of its size.
  WorldSize worldSize = WorldSize::VerySmall;
  float verySmallViewDst = 10;
  float smallViewDst = 20;
  float mediumViewDst = 30;
  float largeViewDst = 40;
  float veryLargeViewDst = 50;

  // Scales the chunks, their spacing and the view distance.
  float worldSizeMultiplier = 1;
  float chunkSize = 20;
  // The spacing of columns and rows: in chunk sizes until the start, and in units after it.
  float chunkSizeX = kColumnStep;
  float chunkSizeZ = kRowStep;

  // By lattice position.
  std::map<std::pair<float, float>, Chunk> chunkDictionary;

  // A chunk that this makes is first shown by the next update.
  void UpdateVisibleChunks();
  // The lattice position of column x in row z. Odd rows are shifted by half a column.
  static Vec2 CalculateOffset(int x, int z, float chunkSize);
  // A new copy of a random chunk of a random biome; null if that has none.
  Object* PickChunkDependingOnBiome();
  // Destroys every child.
  void Delete();

 private:
  static constexpr float kColumnStep = 1.7320508f;
  static constexpr float kRowStep = 1.5f;

  void OnStart() override;
  void UpdateRepeatedly();
  void UpdateCell(Vec2 latticePosition, float viewDistance);
  float FiniteViewDistance() const;

  int chunksVisibleInViewDstX_ = 0;
  int chunksVisibleInViewDstZ_ = 0;
  std::vector<const Chunk*> chunksVisibleLastUpdate_;
};

}  // namespace velmarin

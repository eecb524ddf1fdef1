/*
 * Keeps a table of chunks by lattice position and shows those near the viewer. OnStart works out
 * the spacing and how many cells to visit; each update then rechecks the chunks shown last time
 * and walks the cells around the viewer. UpdateCell makes a missing chunk, hidden, or rechecks a
 * known one, so a new chunk needs a second update to appear. An infinite world goes on updating by
 * timer, while a finite one gets two updates in all.
 */
#include "world/chunks/world_generator.h"

#include <array>
#include <cmath>

#include "engine/math/random.h"
#include "world/chunks/world_chunk.h"

namespace velmarin {
namespace {

constexpr double kUpdateSeconds = 0.2;
constexpr double kFiniteShowSeconds = 0.01;

// Rounds to the nearest count: a distance of 50 is 1 step of 34.64 but 2 steps of 30.
int StepsIn(float distance, float step) { return ToCount(std::nearbyint(Ratio(distance, step))); }

}  // namespace

// `bounds` is computed from `position`, which therefore has to stay declared before it.
WorldGenerator::Chunk::Chunk(Object& object, Vec2 latticePosition, float size, Object& parent)
    : chunkObject(object),
      position(latticePosition * size),
      bounds{Vec3(position - size / 2, 0), Vec3(position + size / 2, 0)} {
  object.SetPosition(OnGround(position, parent.Position().y)).SetLocalScale(size).SetParent(parent);
  SetVisible(false);
}

void WorldGenerator::Chunk::SetVisible(bool visible) const {
  if (chunkObject) chunkObject->SetShown(visible);
}

void WorldGenerator::Chunk::UpdateChunk(float maxViewDst) const {
  const WorldChunk* chunk = chunkObject ? chunkObject->Get<WorldChunk>() : nullptr;
  if (chunk && chunk->lockedOn) return;
  const Vec3 viewerPoint(viewerPosition, 0);
  // The clamp finds the nearest point of the square, so the distance is 0 when the viewer is
  // inside it.
  SetVisible(Distance(viewerPoint, glm::clamp(viewerPoint, bounds.min, bounds.max)) <= maxViewDst);
}

void WorldGenerator::OnStart() {
  // With the defaults, the spacing becomes about 34.64 by 30 units.
  chunkSizeX *= chunkSize;
  chunkSizeZ *= chunkSize;
  if (object.ChildCount() > 0) return;
  if (!infiniteWorld) maxViewDst = FiniteViewDistance();
  chunksVisibleInViewDstX_ = StepsIn(maxViewDst, chunkSizeX);
  chunksVisibleInViewDstZ_ = StepsIn(maxViewDst, chunkSizeZ);
  UpdateVisibleChunks();
  // Starts with an update at once, which shows the chunks that the one above has made.
  if (infiniteWorld) return UpdateRepeatedly();
  After(kFiniteShowSeconds, [this] { UpdateVisibleChunks(); });
}

void WorldGenerator::UpdateRepeatedly() {
  UpdateVisibleChunks();
  After(kUpdateSeconds, [this] { UpdateRepeatedly(); });
}

void WorldGenerator::UpdateVisibleChunks() {
  if (!viewer) return;
  viewerPosition = GroundPoint(viewer->Position());
  const float viewDistance = maxViewDst * worldSizeMultiplier;
  for (const Chunk* chunk : chunksVisibleLastUpdate_) {
    // The viewer may have moved so far that the loop below no longer reaches these, and they would
    // stay shown.
    if (chunk->IsVisible()) chunk->UpdateChunk(viewDistance);
  }
  chunksVisibleLastUpdate_.clear();

  const int viewerColumn = StepsIn(viewerPosition.x, chunkSizeX * worldSizeMultiplier);
  const int viewerRow = StepsIn(viewerPosition.y, chunkSizeZ * worldSizeMultiplier);
  const int hiddenRings = infiniteWorld ? hiddenViewDst : 0;
  const int columns = chunksVisibleInViewDstX_ + hiddenRings;
  const int rows = chunksVisibleInViewDstZ_ + hiddenRings;
  for (int row = viewerRow - rows; row <= viewerRow + rows; ++row) {
    for (int column = viewerColumn - columns; column <= viewerColumn + columns; ++column) {
      UpdateCell(CalculateOffset(column, row, chunkSize), viewDistance);
    }
  }
}

void WorldGenerator::UpdateCell(Vec2 latticePosition, float viewDistance) {
  // Exact floats can serve as a key, since the same column and row give the same result each time.
  const std::pair key(latticePosition.x, latticePosition.y);
  if (const auto known = chunkDictionary.find(key); known != chunkDictionary.end()) {
    known->second.UpdateChunk(viewDistance);
    // A map's entries stay in place when others are added, so the pointer holds until the map is
    // cleared.
    if (known->second.IsVisible()) chunksVisibleLastUpdate_.push_back(&known->second);
  } else if (Object* chunkObject = PickChunkDependingOnBiome()) {
    // If nothing could be picked, no entry is made and the next update tries the cell again.
    chunkDictionary.try_emplace(key, *chunkObject, latticePosition, worldSizeMultiplier, object);
  }
}

Vec2 WorldGenerator::CalculateOffset(int x, int z, float chunkSize) {
  // The remainder is -1 for negative odd rows, so they are shifted too. At size 20, column 1 of
  // row 1 lies at about (51.96, 30).
  const float shift = z % 2 == 0 ? 0 : 0.5f;
  return Vec2((static_cast<float>(x) + shift) * kColumnStep, static_cast<float>(z) * kRowStep) * chunkSize;
}

Object* WorldGenerator::PickChunkDependingOnBiome() {
  if (biomes.empty()) return nullptr;
  const Biome& biome = Random().Pick(biomes);
  return biome.chunks.empty() ? nullptr : &Random().Pick(biome.chunks).Instantiate();
}

void WorldGenerator::Delete() {
  for (Object* child : object.Children()) child->Destroy();
  // These point into the map, so the two are cleared together.
  chunksVisibleLastUpdate_.clear();
  chunkDictionary.clear();
}

float WorldGenerator::FiniteViewDistance() const {
  const std::array bySize{verySmallViewDst, smallViewDst, mediumViewDst, largeViewDst, veryLargeViewDst};
  // The list has to keep the order of WorldSize, whose values are the indices.
  return bySize.at(static_cast<std::size_t>(worldSize));
}

}  // namespace velmarin

/*
 * Covers the map with a fixed pool of mist tiles and clouds that follows the camera. After each
 * frame the pool is laid over the cells around the middle of the view, and each cell's look is
 * worked out again from its index and from partingTimes_. OnEnable writes a time there for each
 * newly shown tile, and CoverOf turns that time into a cover from 1 to 0.
 */
#include "content/map/cloud_cover.h"

#include <cmath>

#include "content/map/map_models.h"
#include "content/palette.h"
#include "core/game_data_manager.h"
#include "engine/render/mesh_renderer.h"
#include "world/map/hex_layout.h"
#include "world/map/map_tile.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

// The cells around the middle of the view: enough for any screen from 3:4 to 9:21.
constexpr int kColumnsAside = 6;
constexpr int kRowsBelow = 8;
constexpr int kRowsAbove = 13;
// Makes 13 columns. With 8 + 1 + 13 = 22 rows, the pool holds 286 cells.
constexpr int kColumns = 2 * kColumnsAside + 1;

constexpr float kMistHeight = -0.22f;
constexpr float kCloudHeight = 0.12f;
constexpr Color kThinMist = Lerp(palette::kSky, palette::kDeepSea, 0.38f);
constexpr Color kThickMist = Lerp(palette::kSky, palette::kIce, 0.7f);
constexpr float kPartingSeconds = 0.6f;
// Steps are capped at 6 in OnEnable, so the last clouds start after 1.08 seconds and are gone
// after 1.68.
constexpr float kPartingDelayPerStep = 0.18f;

// The same number from 0 to 1 for a cell every time.
float Dice(Vec3Int index, unsigned salt) {
  // Unsigned arithmetic wraps, so negative indices and overflow are well defined. The salt gives
  // one cell several unrelated numbers.
  unsigned bits = static_cast<unsigned>(index.x) * 0x9E3779B1U ^ static_cast<unsigned>(index.z) * 0x85EBCA77U;
  bits = (bits ^ bits >> 15 ^ salt * 0xC2B2AE3DU) * 0x2C1B3C6DU;
  // The top 16 bits over 65536 give at most 65535 / 65536. Staying below 1 keeps the choice of a
  // cloud's shape inside the list.
  return static_cast<float>((bits ^ bits >> 13) * 0x297A2D39U >> 16) / 0x10000;
}

}  // namespace

// The clouds get no mesh yet, since Cover picks one each time it places them.
void CloudCover::OnCreate() {
  for (int i = 0; i < kColumns * (kRowsBelow + 1 + kRowsAbove); ++i) {
    Object& mist = root_->AddChild("Mist").SetLocalScale(hex::kSpacing);
    cells_.push_back({mist.Add<MeshRenderer>(models::HexTile(), Material{.castsShadow = false}),
                      root_->AddChild("Cloud").Add<MeshRenderer>()});
  }
  for (int variant = 0; variant < models::kMapCloudVariants; ++variant)
    shapes_.push_back(models::MapCloud(variant));
}

void CloudCover::OnEnable() {
  root_->Show();
  for (const auto& [index, tile] : WorldGrid::mapTiles) {
    if (!tile->object.IsShown()) continue;
    // The parting spreads outward from the island last stayed on: a tile 3 steps away waits 0.54
    // seconds.
    const int steps = std::min(hex::Steps(GameDataManager::lastStayIsland, index), kColumnsAside);
    // try_emplace leaves an existing time alone, so clouds that have parted once do not part again
    // when the map is reopened.
    partingTimes_.try_emplace(index, Time::Real() + steps * kPartingDelayPerStep);
  }
}

void CloudCover::OnAfterFrame() {
  const Vec3 middle = object.Position() + focus_;
  const int firstRow = ToCount(std::round(middle.z / hex::kRowSpacing)) - kRowsBelow;
  for (int i = 0; i < std::ssize(cells_); ++i) {
    const int z = firstRow + i / kColumns;
    // Each row lies half a cell further along x than the one before, so that much is taken off to
    // keep the columns centred. With the middle at x = 0, row 4 runs from -8 to 4.
    const int x = ToCount(std::round(middle.x / hex::kSpacing - z * 0.5f)) - kColumnsAside + i % kColumns;
    Cover(cells_[i], {x, 0, z});
  }
}

float CloudCover::CoverOf(Vec3Int index) const {
  const auto parting = partingTimes_.find(index);
  if (parting == partingTimes_.end()) return 1;
  // Before its time comes the difference is negative and the cover stays 1. After 0.3 seconds it
  // is 0.5.
  return 1 - SmoothStep(0, 1, static_cast<float>(Time::Real() - parting->second) / kPartingSeconds);
}

// Pool cells trade places as the view moves, so the look may depend on the index and the time but
// not on which cell is used, or clouds would change shape while dragging.
void CloudCover::Cover(const Cell& cell, Vec3Int index) const {
  const Vec3 place = hex::OffsetOf(index);
  const float cover = CoverOf(index);
  // The cover thins out toward the open sea, so that it hides none of it.
  float around = 0;
  // The cell and its six neighbours count for a seventh each, so full cover all round adds up to
  // 1.
  hex::ForEachWithin(index, 1, [&](Vec3Int near) { around += CoverOf(near) / 7; });
  // With one of the seven clear, `around` is 0.857 and the depth about 0.64.
  const float depth = InverseLerp(0.6f, 1, around);
  const float bank = InverseLerp(0.36f, 0.62f, PerlinNoise(place.x * 0.21f + 3.3f, place.z * 0.33f + 1.7f));

  cell.mist->object.SetLocalPosition(place + kUp * kMistHeight);
  // The weights 0.55, 0.3 and 0.15 add up to 1, which keeps the tint between the two mist colours.
  cell.mist->material.tint =
      Lerp(kThinMist, kThickMist, depth * 0.55f + bank * 0.3f + Dice(index, 1) * 0.15f);

  const bool isParting = partingTimes_.contains(index);
  // Over a shown tile the size follows the cover down to nothing. Elsewhere it comes from the
  // noise and the depth.
  const float size =
      isParting ? cover
                : Lerp(0.5f, 1.3f, bank * Lerp(0.2f, 1, depth * depth)) * Lerp(0.8f, 1.1f, Dice(index, 2));
  // Where the noise gives no bank, about 12 cells in 100 still get a cloud, and from a bank of
  // 0.88 up each one does.
  const bool hasCloud = isParting ? cover > 0 : Dice(index, 3) < bank + 0.12f;
  cell.cloud->SetEnabled(hasCloud);
  if (!hasCloud) return;
  const auto drift = static_cast<float>(std::sin(Time::Real() * 0.45 + Dice(index, 4) * 2 * kPi));
  // The cloud sways by 0.14 to either side about every 14 seconds, and rises by 1 as its cover
  // goes. The fixed offset shrinks with the depth, so clouds at the edge stay nearer their own
  // cells.
  const Vec3 shift{drift * 0.14f + (Dice(index, 5) - 0.5f) * 0.5f * depth, kCloudHeight + (1 - cover),
                   (Dice(index, 6) - 0.5f) * 0.5f * depth};
  cell.cloud->mesh = shapes_[ToCount(Dice(index, 7) * models::kMapCloudVariants)];
  cell.cloud->object.SetLocalPosition(place + shift).SetLocalScale(size * hex::kSpacing);
}

}  // namespace velmarin

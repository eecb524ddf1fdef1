#include "content/islands/scenery_catalogue.h"

#include "content/models/scenery/dwellings.h"
#include "content/models/scenery/fences.h"
#include "content/models/scenery/landmarks.h"
#include "content/models/scenery/props.h"
#include "engine/base/log.h"

namespace velmarin {
namespace {

using namespace models::scenery;

constexpr bool kSolid = true;

constexpr SceneryPiece kPieces[] = {
    {"RedCottage", RedCottage, {5.6f, 4.2f}, kSolid},
    {"BlueCottage", BlueCottage, {5.6f, 4.2f}, kSolid},
    {"ThatchedCottage", ThatchedCottage, {5.6f, 4.2f}, kSolid},
    {"LogCabin", LogCabin, {4.4f, 4.4f}, kSolid},
    {"Teahouse", Teahouse, {4.6f, 4.6f}, kSolid},
    {"BeachHut", BeachHut, {4, 4}, kSolid},
    {"Tent", Tent, {3.6f, 3.6f}, kSolid},
    {"Watchtower", Watchtower, {2.8f, 2.8f}, kSolid},
    {"Temple", Temple, {5, 5}, kSolid},
    {"Windmill", Windmill, {4.6f, 4.6f}, kSolid},
    {"Well", Well, {1.8f, 1.8f}, kSolid},
    {"Lantern", Lantern, {0.6f, 0.6f}},
    {"Gate", Gate, {6, 0.8f}},
    {"Banner", Banner, {0.8f, 0.8f}},
    {"Campfire", Campfire, {3.6f, 3.6f}},
    {"Brazier", Brazier, {1, 1}},
    {"Haystack", Haystack, {2, 2}, kSolid},
    {"Scarecrow", Scarecrow, {1, 1}},
    {"LogPile", LogPile, {2, 2.4f}, kSolid},
    {"Crates", Crates, {2.2f, 1.4f}, kSolid},
    {"StoneBlocks", StoneBlocks, {2.6f, 2}, kSolid},
    {"Crane", Crane, {2, 2}, kSolid},
    {"Column", Column, {1.2f, 1.2f}, kSolid},
    {"BrokenColumn", BrokenColumn, {1.2f, 1.2f}, kSolid},
    {"Snowman", Snowman, {1.4f, 1.4f}},
    {"Parasol", Parasol, {2.6f, 2.6f}},
    {"Target", Target, {1.4f, 1.4f}},
    {"Jetty", Jetty, {2.6f, 2.6f}},
    {"Rowboat", Rowboat, {1.6f, 3.6f}},
    {"Crater", Crater, {15, 15}},
    {"GreatCrystal", GreatCrystal, {2.6f, 2.6f}, kSolid},
    {"RockSpire", RockSpire, {2.2f, 2}, kSolid},
    {"RailFence", RailFence, {2, 0.3f}},
    {"Palisade", Palisade, {2, 0.7f}, kSolid},
    {"DarkWall", DarkWall, {2, 1.2f}, kSolid},
    {"Hedge", Hedge, {2, 0.9f}},
    {"MineTrack", MineTrack, {2, 1.5f}},
};

}  // namespace

const SceneryPiece& SceneryPieceNamed(std::string_view name) {
  for (const SceneryPiece& piece : kPieces) {
    if (piece.name == name) return piece;
  }
  Log::Fatal(fmt::format("There is no piece of scenery named {}", name));
}

}  // namespace velmarin

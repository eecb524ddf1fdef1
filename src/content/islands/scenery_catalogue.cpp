/*
 * Keeps a fixed table that ties the names used in island plans to a model function and the ground
 * that the model blocks. SceneryPieceNamed searches it from the top and hands out a reference to
 * the row itself. A model is built only when a caller runs the row's function, so a lookup costs
 * no mesh.
 */
#include "content/islands/scenery_catalogue.h"

#include "content/models/camp.h"
#include "content/models/farm.h"
#include "content/models/mine.h"
#include "content/models/scenery/dwellings.h"
#include "content/models/scenery/fences.h"
#include "content/models/scenery/landmarks.h"
#include "content/models/scenery/props.h"
#include "content/models/village.h"
#include "engine/base/log.h"

namespace velmarin {
namespace {

using namespace models;
using namespace models::scenery;

// Lets a row say what its fourth value means, where a bare `true` would not.
constexpr bool kSolid = true;

// Rows are filled by position, and what they leave out keeps its default, so Campfire, Parasol,
// Crater and MineTrack can be walked through. `model` takes no arguments, so functions that have
// parameters, even optional ones, are wrapped in a lambda. Gate writes an overhang of 0 just to
// reach postsApart. Jetty takes 1.3 off its length because half of its 2.6 deep footprint already
// covers that much.
constexpr SceneryPiece kPieces[] = {
    {"RedCottage", [] { return Cottage(0); }, {5, 4.6f}, kSolid},
    {"BlueCottage", [] { return Cottage(1); }, {5, 4.6f}, kSolid},
    {"ThatchedCottage", [] { return Cottage(2); }, {5, 4.6f}, kSolid},
    {"LogCabin", LogCabin, {4.4f, 4.4f}, kSolid},
    {"Teahouse", Teahouse, {4.6f, 4.6f}, kSolid},
    {"BeachHut", BeachHut, {4, 4}, kSolid},
    {"Tent", [] { return Tent(); }, {3.8f, 3.8f}, kSolid},
    {"EnemyTent", [] { return Tent(Side::Enemy); }, {3.8f, 3.8f}, kSolid},
    {"Watchtower", Watchtower, {2.8f, 2.8f}, kSolid},
    {"Temple", Temple, {5, 5}, kSolid},
    {"Windmill", Windmill, {5, 5}, kSolid},
    {"Well", Well, {1.8f, 1.8f}, kSolid},
    {"Lantern", Lantern, {0.6f, 0.6f}, kSolid},
    {"Gate", Gate, {6, 0.8f}, kSolid, 0, 5.4f},
    {"Banner", [] { return Banner(); }, {0.8f, 0.8f}, kSolid},
    {"EnemyBanner", [] { return Banner(Side::Enemy); }, {0.8f, 0.8f}, kSolid},
    {"MineCart", MineCart, {1.6f, 2}, kSolid},
    {"Campfire", Campfire, {3.6f, 3.6f}},
    {"Brazier", Brazier, {1, 1}, kSolid},
    {"Haystack", Haystack, {2, 2}, kSolid},
    {"Scarecrow", Scarecrow, {1, 1}, kSolid},
    {"LogPile", LogPile, {2.4f, 2}, kSolid},
    {"Crates", Crates, {2.2f, 1.4f}, kSolid},
    {"StoneBlocks", StoneBlocks, {2.6f, 2}, kSolid},
    {"Crane", Crane, {2, 2}, kSolid},
    {"Column", Column, {1.2f, 1.2f}, kSolid},
    {"BrokenColumn", BrokenColumn, {1.2f, 1.2f}, kSolid},
    {"Snowman", Snowman, {1.4f, 1.4f}, kSolid},
    {"Parasol", Parasol, {2.6f, 2.6f}},
    {"Target", Target, {1.4f, 1.4f}, kSolid},
    {"Jetty", Jetty, {2.6f, 2.6f}, kSolid, kJettyLength - 1.3f},
    {"Rowboat", Rowboat, {1.6f, 3.6f}, kSolid},
    {"Crater", Crater, {15, 15}},
    {"GreatCrystal", GreatCrystal, {2.6f, 2.6f}, kSolid},
    {"RockSpire", RockSpire, {2.2f, 2}, kSolid},
    {"RailFence", Fence, {kFenceLength, 0.3f}, kSolid},
    {"Palisade", Palisade, {kPalisadeLength, 0.7f}, kSolid},
    {"DarkWall", DarkWall, {2, 1.2f}, kSolid},
    {"Hedge", Hedge, {2, 0.9f}, kSolid},
    {"MineTrack", MineTrack, {2, 1.5f}},
};

}  // namespace

// The match is exact, and it is the row's name that counts, not the function's: "RailFence" finds
// Fence. The reference stays valid for the whole run.
const SceneryPiece& SceneryPieceNamed(std::string_view name) {
  for (const SceneryPiece& piece : kPieces) {
    if (piece.name == name) return piece;
  }
  Log::Fatal(fmt::format("There is no piece of scenery named {}", name));
}

}  // namespace velmarin

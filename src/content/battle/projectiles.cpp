/*
 * Builds the projectiles and their bursts, and registers them under the keys in the header. Arrows
 * and hand bombs share one flight component and differ in mesh, trail and settings; the cannon
 * ball has a Bomb component instead. The templates are set against the player, while the two
 * public functions make the same settings for any other layer, as the arena needs for its camps.
 */
#include "content/battle/projectiles.h"

#include "actors/fighters/bomb.h"
#include "content/effects/effects.h"
#include "content/models/fliers.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"

namespace velmarin {
namespace {

using namespace projectiles;

constexpr float kBurstPitchSpread = 0.18f;

// The scenery is in every mask, so that land and walls stop a projectile whoever it is meant for.
LayerMask SceneryAnd(Layer victims) {
  return {layers::kDefault, layers::kRobotGround, layers::kOther, victims};
}

TrailRenderer& AddTrail(Object& object, float width, Color color) {
  auto& trail = object.Add<TrailRenderer>();
  trail.time = 0.22f;
  trail.width = width;
  trail.color = color;
  return trail;
}

// The trail is already on the object when the Arrow is added, because the callers create it as an
// argument. The mesh goes on a child of its own, which the Arrow refers to as its MeshParent.
void BuildLobbed(Object& object, const Mesh& mesh, const ArrowSO& settings, TrailRenderer& trail) {
  auto& arrow = object.Add<Arrow>();
  arrow.MeshParent = object.AddChild("Mesh").Add<MeshRenderer>(mesh).object;
  arrow.trailRenderer = trail;
  arrow.ArrowSO = settings;
}

void BuildArrow(Object& object) {
  BuildLobbed(object, models::FlyingArrow(), ArrowsAgainst(layers::kPlayer),
              AddTrail(object, 0.1f, kWhite.WithAlpha(0.7f)));
}

void BuildHandBomb(Object& object) {
  // A hand bomb flies as an Arrow too; what makes it a bomb here is its mesh, its fiery trail and
  // a stuck depth of 0.
  BuildLobbed(object, models::ThrownBomb(), BombsAgainst(layers::kPlayer),
              AddTrail(object, 0.2f, palette::kFire.WithAlpha(0.7f)));
}

void BuildCannonBall(Object& object) {
  object.Add<MeshRenderer>(models::CannonBall());
  AddTrail(object, 0.45f, palette::kSmoke.WithAlpha(0.6f));
  auto& bomb = object.Add<Bomb>();
  // The ball carries its mask itself, with no ArrowSO, and its mesh sits on the object rather than
  // on a child.
  bomb.hitLayerMask = SceneryAnd(layers::kPlayer);
  bomb.bombRadius = 0.3f;
}

void BuildBurst(Object& object, float scale, float volumeOffset) {
  effects::Explosion(object.AddChild("Explosion").SetLocalScale(scale));
  PlaySound::OnCall(object, sounds::Explosion(), kBurstPitchSpread).volumeOffset = volumeOffset;
}

}  // namespace

ArrowSO projectiles::ArrowsAgainst(Layer victims) {
  // An arrow sinks in by 0.15 to 0.35, so that a volley does not look uniform.
  return {.CollisionLayerMask = SceneryAnd(victims), .StuckDepthMin = 0.15f, .StuckDepthMax = 0.35f};
}

ArrowSO projectiles::BombsAgainst(Layer victims) {
  // With both depths at 0, a bomb stays at the surface it meets.
  return {.CollisionLayerMask = SceneryAnd(victims), .StuckDepthMin = 0, .StuckDepthMax = 0};
}

void RegisterProjectiles() {
  Assets::RegisterTemplate(kArrow, BuildArrow);
  Assets::RegisterTemplate(kHandBomb, BuildHandBomb);
  Assets::RegisterTemplate(kCannonBall, BuildCannonBall);
  // The cannon ball's burst is larger and louder than the hand bomb's: 0.58 against 0.42 in scale,
  // and a smaller cut in volume.
  Assets::RegisterTemplate(kHandBombBurst, [](Object& object) { BuildBurst(object, 0.42f, -0.65f); });
  Assets::RegisterTemplate(kCannonBallBurst, [](Object& object) { BuildBurst(object, 0.58f, -0.35f); });
}

}  // namespace velmarin

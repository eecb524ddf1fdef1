/*
 * Registers the templates of the four soldiers and the cannon. All of them go through
 * BuildFighter, which makes the person, copies its strength from the fighter table and adds what
 * they share: quiet sounds, a flinch when hurt, and the shedding of arrows at death. Each builder
 * then adds its weapon: melee soldiers strike at a moment of their animation, archers and
 * bombermen get a Bow that launches a projectile by its template key, and the cannon gets the
 * parts of its figure and its own ball. They are set against the player's layer; a battle in the
 * arena has projectile settings of its own.
 */
#include "content/battle/fighter_templates.h"

#include "actors/fighters/bow.h"
#include "actors/fighters/cannon.h"
#include "actors/fighters/melee_human.h"
#include "actors/fighters/ranged_human.h"
#include "content/battle/fighter_table.h"
#include "content/battle/projectiles.h"
#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/palette.h"
#include "content/people/person_template.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "core/pools/pool_object_control.h"
#include "engine/assets/assets.h"
#include "engine/time/tween.h"

namespace velmarin {
namespace {

constexpr float kPitchSpread = 0.16f;
// Dozens of them sound at once.
constexpr float kQuieter = -0.55f;
constexpr float kPatrolRadius = 2.5f;
constexpr float kFlinchSeconds = 0.2f;
// The body widens by a fifth and drops by 0.18 of its height, so that it looks squeezed.
constexpr Vec3 kFlinch{0.2f, -0.18f, 0.2f};

PlaySound& AddQuietSound(Object& object, SoundClip clip) {
  PlaySound& sound = PlaySound::OnCall(object, std::move(clip), kPitchSpread);
  sound.volumeOffset = kQuieter;
  return sound;
}

// Needs the child "Figure", so it has to run after BuildPerson. Only the figure is scaled; the
// fighter's own object keeps its size.
void FlinchWhenHurt(AttackHuman& fighter) {
  Object& figure = fighter.object.At("Figure");
  PlaySound& thud = AddQuietSound(fighter.object, sounds::ArrowHit());
  fighter.onHurt.Listen([&figure, &thud] {
    thud.Play(figure.Position());
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle: after 0.1 seconds the scale is
    // (1.2, 0.82, 1.2), and after 0.2 it is back at 1.
    Tween::Progress(figure, kFlinchSeconds,
                    [&figure](float t) { figure.SetLocalScale(kOne + kFlinch * (4 * t * (1 - t))); });
  });
}

// They stick in the collider, and would hang in the air above the fallen figure.
void ShedArrows(const Object& fighter) {
  // Arrows are pooled, so they are handed back rather than destroyed with the fighter.
  for (const Arrow* arrow : fighter.GetAllInChildren<Arrow>())
    arrow->object.Require<PoolObjectControl>().Despawn();
}

template <class Kind>
Kind& BuildFighter(Object& object, HumanType type, SoundClip attackSound) {
  // A kind without an entry in the table makes `at` throw, so each kind built here needs one.
  const FighterTable::Kind& strength = Fighters().kinds.at(type);
  auto& fighter = BuildPerson<Kind>(object, type);
  fighter.health = strength.health;
  fighter.damage = strength.damage;
  fighter.attackInterval = strength.attackInterval;
  fighter.attackDistance = strength.attackDistance;
  fighter.findTargetDistance = strength.findTargetDistance;
  fighter.moveSpeed = strength.moveSpeed;
  fighter.fastMoveSpeed = strength.fastMoveSpeed;
  // The robot is the target on the islands.
  fighter.attackLayer = {layers::kPlayer};
  // After a chase it drifts back to its post.
  fighter.wanderRandom = 0;
  fighter.wanderMaxDistance = kPatrolRadius;
  fighter.attackSound = AddQuietSound(object, std::move(attackSound));
  // Listens on the fighter's own event, so every kind built here sheds its arrows, the cannon too.
  fighter.onDie.Listen([&object] { ShedArrows(object); });
  FlinchWhenHurt(fighter);
  return fighter;
}

// A single star that lives for 0.12 seconds and grows as it fades from the blow.
ParticleSettings Glint() {
  return {.duration = 0,
          .burst = 1,
          .lifetime = 0.12f,
          .startSpeed = 0,
          .spin = 200,
          .billboard = Billboard::Star,
          .blend = Blend::Additive,
          .size = {1.1f, 1.5f},
          .color = palette::kCream,
          .sizeOverLife = effects::Expand()};
}

template <class Kind>
void BuildMelee(Object& object, HumanType type, SoundClip sound) {
  auto& soldier = BuildFighter<Kind>(object, type, std::move(sound));
  soldier.attackEffect = object.AddChild("Glint", {0, 0.9f, 1.1f});
  // Hidden before the particles are added, so that no glint shows until a blow is struck.
  soldier.attackEffect->Hide();
  soldier.attackEffect->template Add<ParticleSystem>(Glint());
  // The hit is tested when the animation reaches the blow, not when the attack begins, so a target
  // that has stepped away in between can be missed.
  soldier.animator->On(Figure::kBlowLands, [&soldier] { soldier.CheckAttackTarget(); });
}

// The projectile is named by its template key, which must be registered by the time the bow
// shoots. Spread, height, speed and lifetime are left to the caller.
Bow& AddBow(Object& object, const char* projectile) {
  auto& bow = object.AddChild("Bow", {0, 1.15f, 0.4f}).Add<Bow>();
  bow.weapon = projectile;
  bow.MinimalShootRange = 1;
  bow.MaximalShootRange = 12;
  return bow;
}

void BuildArcher(Object& object) {
  BuildFighter<Archer>(object, HumanType::Archer, sounds::Bow());
  Bow& bow = AddBow(object, projectiles::kArrow);
  // Compared with the bomb below, an arrow scatters about half as much, flies lower and is faster.
  bow.SpreadFactor = 0.22f;
  bow.HeightMultiplier = {0.7f, 1.3f};
  bow.ArrowFlightSpeed = 4.3f;
  bow.ArrowLifeTime = 5;
}

void BuildBomberman(Object& object) {
  auto& thrower = BuildFighter<Bomberman>(object, HumanType::Bomberman, sounds::Throw());
  thrower.isFastMove = false;
  // The hand of the figure serves as the model of the bomb, so what it holds moves with the throw.
  thrower.bombModle = object.At<Figure>("Figure").rightHand;
  thrower.hitEffectAsset = projectiles::kHandBombBurst;
  // The blast has a layer and a radius of its own, apart from the layer the thrower aims at.
  thrower.damageLayer = {layers::kPlayer};
  thrower.damageRadius = 1.2f;
  Bow& bow = AddBow(object, projectiles::kHandBomb);
  bow.SpreadFactor = 0.4f;
  bow.HeightMultiplier = {1.6f, 2.2f};
  bow.ArrowFlightSpeed = 3.2f;
  bow.ArrowLifeTime = 4;
}

void BuildCannon(Object& object) {
  auto& cannon = BuildFighter<Cannon>(object, HumanType::Cannon, sounds::Cannon());
  const auto& figure = object.At<Figure>("Figure");
  // Undoes the quieter volume that BuildFighter has just set, so it has to come after that call.
  cannon.attackSound->volumeOffset = 0;
  // Its platform stays put: only the carriage turns.
  cannon.rotateSpeed = 0;
  // The moving parts belong to the figure: the head aims, and balls start at the muzzle, so that
  // they leave the barrel wherever it points.
  cannon.root = figure.root;
  cannon.head = figure.head;
  cannon.bombBirthPoint = figure.muzzle;
  cannon.bombAsset = projectiles::kCannonBall;
  cannon.hitEffectAsset = projectiles::kCannonBallBurst;
  // Slow enough for a robot on the move to get out of the way.
  cannon.bombMoveSpeed = 17;
  cannon.damageLayer = {layers::kPlayer};
  cannon.damageRadius = 1.3f;

  cannon.fireEffect = figure.muzzle->AddChild("Fire").SetLocalScale(2);
  // The flash hangs on the muzzle and turns with it, and it waits to be called for each shot.
  effects::OnDemand(effects::MuzzleFlash(*cannon.fireEffect));
  cannon.dieEffect = object.AddChild("Wreck", kUp * 0.8f);
  // The wreck is prepared in advance and hidden, so that smoke, fire and the crumbling sound
  // belong to the cannon's end.
  cannon.dieEffect->Hide();
  effects::Smoke(cannon.dieEffect->AddChild("Smoke"));
  effects::Fire(cannon.dieEffect->AddChild("Fire"));
  cannon.dieEffect->Add<PlaySound>(sounds::Crumble());
}

}  // namespace

void RegisterFighters() {
  // The bows and the cannon refer to projectiles by key, so those templates are registered along
  // with the fighters.
  RegisterProjectiles();
  Assets::RegisterTemplate("Archer", BuildArcher);
  Assets::RegisterTemplate("Bomberman", BuildBomberman);
  // Guard and swordsman differ only in class, kind and sound, which the lambdas pass on to the
  // shared builder.
  Assets::RegisterTemplate(
      "Guard", [](Object& object) { BuildMelee<Guard>(object, HumanType::Guard, sounds::Spear()); });
  Assets::RegisterTemplate("Swordsman", [](Object& object) {
    BuildMelee<Swordsman>(object, HumanType::Swordsman, sounds::Sword());
  });
  Assets::RegisterTemplate("Cannon", BuildCannon);
}

}  // namespace velmarin

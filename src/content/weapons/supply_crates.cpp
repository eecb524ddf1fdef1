/*
 * Registers a builder for each supply template, to be run on an object that is to become such a
 * crate. BuildCrate makes the common part: the body with its box, the model, the parachute and the
 * Supply component. The weapon kinds come from one table and add texts, a sprite and a beacon,
 * while the level-up crate stays plain. What has to happen at touchdown hangs on Supply's
 * onLanded, where the parachute folds and the beacon appears.
 */
#include "content/weapons/supply_crates.h"

#include "buildings/supply.h"
#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/icons.h"
#include "content/models/pickups.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "core/tag_manager.h"
#include "engine/assets/assets.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"

namespace velmarin {
namespace {

struct WeaponCrate {
  SupplyType type;
  Sprite (*icon)();
  const char* title;
  const char* des;
  const char* adsDes;
};

constexpr WeaponCrate kWeaponCrates[] = {
    {SupplyType::Bullet, icons::Bullet, "机关炮", "朝前方自动连射，远远地放倒树木\n持续 15 秒",
     "看视频可延长到 30 秒"},
    {SupplyType::Flamethrower, icons::Flamethrower, "火焰喷射器",
     "烧光面前的树木和士兵，不分敌我\n持续 15 秒", "看视频可延长到 120 秒"},
    {SupplyType::Missile, icons::Missile, "空袭导弹", "轰炸脚下的位置，连石门也能炸开\n可发射 2 枚",
     "看视频可增加到 10 枚"},
    {SupplyType::Speed, icons::Speed, "冲撞强化", "跑得飞快，撞树的威力提高到 2.5 倍\n持续 20 秒",
     "看视频可延长到 120 秒"},
};

// A crate comes to rest with its origin this high above the ground.
constexpr float kRestHeight = 1;
constexpr float kCrateSize = 1.7f;
constexpr float kRobotHeight = 2.9f;
constexpr float kFoldSeconds = 0.45f;

// `standsOn` is the height above the ground of what it lands on.
Supply& BuildCrate(Object& crate, SupplyType type, float standsOn) {
  crate.tag = TagManager::Supply;
  crate.SetLayer(layers::kItem);
  crate.Add<Body>(Body::Motion::Kinematic);
  crate.Add<BoxCollider>(Vec3(kCrateSize));
  PlaySound::OnCall(crate, sounds::Crate());

  // The crate's origin stops kRestHeight above the ground, so the model is shifted to meet what it
  // stands on. A weapon crate passes 0 and gets 0 - 1 = -1, down to the ground; the level-up crate
  // passes 2.9 and gets 1.9, up to the robot's height.
  Object& model = crate.AddChild("Model", kUp * (standsOn - kRestHeight));
  model.Add<MeshRenderer>(models::SupplyCrate(type));
  Object& parachute = model.AddChild("Parachute");
  parachute.Add<MeshRenderer>(models::Parachute());

  auto& supply = crate.Add<Supply>();
  supply.type = type;
  supply.onLanded.Listen([&parachute] { Tween::Scale(parachute, kZero, kFoldSeconds).With(Ease::InBack); });
  return supply;
}

// Rings that keep running out from under a crate, so that it is noticed among the trees.
Object& AddBeacon(Object& model) {
  ParticleSettings rings = effects::GroundRing(6, palette::kLamp, 1.4f);
  rings.loop = true;
  rings.duration = 1.1f;
  Object& beacon = model.AddChild("Beacon", kUp * 0.12f);
  beacon.Add<ParticleSystem>(rings);
  effects::DustPuff(beacon.AddChild("Dust").SetLocalScale(1.8f));
  beacon.Hide();
  return beacon;
}

void BuildWeaponCrate(Object& crate, const WeaponCrate& weapon) {
  Supply& supply = BuildCrate(crate, weapon.type, 0);
  supply.sprite = weapon.icon();
  supply.title = weapon.title;
  supply.des = weapon.des;
  supply.adsDes = weapon.adsDes;
  supply.isAds = true;
  // AddBeacon runs here, while the crate is being built; the listener merely shows the finished
  // beacon on landing. It needs the child "Model", so BuildCrate must come first.
  supply.onLanded.Listen([&beacon = AddBeacon(crate.At("Model"))] { beacon.Show(); });
}

}  // namespace

void RegisterSupplyCrates() {
  for (const WeaponCrate& weapon : kWeaponCrates) {
    // The builder runs later and keeps a reference, which holds because the table has static
    // storage.
    Assets::RegisterTemplate(Supply::KeyOf(weapon.type),
                             [&weapon](Object& crate) { BuildWeaponCrate(crate, weapon); });
  }
  Assets::RegisterTemplate(Supply::KeyOf(SupplyType::LevelUpPoint),
                           [](Object& crate) { BuildCrate(crate, SupplyType::LevelUpPoint, kRobotHeight); });
}

}  // namespace velmarin

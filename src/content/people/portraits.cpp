/*
 * Draws the icons of people and of the cannon from the models that the game itself uses. A
 * portrait is one mesh, put together in the stance of the person's bearing and rendered with the
 * cloth as team colour. Villagers and enemies get their sprites from a shared map, while
 * RegisterPeople offers one icon for each HumanType under "Icons/".
 */
#include <map>
#include <string>

#include "content/palette.h"
#include "content/people/figure.h"
#include "content/people/figure_models.h"
#include "content/people/outfits.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_icon.h"

namespace velmarin {
namespace {

void AddArm(MeshBuilder& m, Vec3 shoulder, const Hold& hold, const Mesh& held) {
  // The held thing is first turned and moved to the hand, and then the whole group turns about the
  // shoulder, so a weapon follows its arm. An empty mesh is skipped.
  m.Group([&] {
     m.Append(models::PersonArm());
     if (held) m.Append(held).Turn(Euler(hold.hand)).At(kHand);
   })
      .Turn(Euler(hold.arm))
      .At(shoulder);
}

Bitmap PersonPortrait(const Outfit& outfit) {
  // A head larger than life keeps the face readable beside a long weapon.
  constexpr float kHeadScale = 1.2f;
  const Stance stance = StanceOf(outfit.bearing);
  MeshBuilder m;
  m.Append(outfit.body);
  m.Append(outfit.head).Scale(kHeadScale).At(kNeck);
  // The mesh has its origin at the waist but kHip is measured from the ground, hence the
  // subtraction: 0.38 - 0.36 leaves the hip 0.02 above the waist. The mirror adds the other leg.
  m.Append(models::PersonLeg()).At(kHip - kWaist).MirrorX();
  AddArm(m, OnLeft(kShoulder), stance.left, outfit.leftHand);
  AddArm(m, kShoulder, stance.right, outfit.rightHand);
  return RenderIcon(m.Build(), {.size = 256, .yaw = 18, .pitch = 10, .teamColor = outfit.cloth});
}

Bitmap CannonPortrait() {
  MeshBuilder m;
  m.Append(models::CannonCarriage());
  m.Append(models::CannonBarrel()).Turn(-16, 0, 0).At(models::kCannonPivot);
  return RenderIcon(m.Build(), {.size = 256, .yaw = 50, .teamColor = palette::kEnemy});
}

Sprite SharedPortrait(const std::string& name, const Outfit& outfit) {
  static std::map<std::string, Sprite> portraits;
  // The first outfit given under a name stays, and later calls get that sprite whatever they pass,
  // so a name must stand for one look. The lambda copies the outfit because the callers pass
  // temporaries and locals.
  return portraits.try_emplace(name, name, [outfit] { return PersonPortrait(outfit); }).first->second;
}

}  // namespace

Sprite VillagerPortrait(int variant) {
  // The remainder lets variants that look alike share one sprite: with eight variants, 3 and 11
  // are both "Villager3".
  return SharedPortrait("Villager" + std::to_string(variant % Figure::kVillagerVariants),
                        VillagerOutfit(variant));
}

Sprite EnemyPortrait(HumanType type) {
  Outfit outfit = OutfitOf(type);
  outfit.cloth = palette::kEnemy;
  return SharedPortrait("Enemy" + std::string(NameOf(type)), outfit);
}

void RegisterPeople() {
  for (const auto& [type, name] : MembersOf(HumanType{})) {
    const std::string key = "Icons/" + std::string(name);
    const auto draw = [kind = type] {
      return kind == HumanType::Cannon ? CannonPortrait() : PersonPortrait(OutfitOf(kind));
    };
    // The key and the type are captured by value, as the loop's variables are gone by the time the
    // asset is asked for.
    Assets::Register<Sprite>(key, [key, draw] { return Sprite(key, draw); });
  }
}

}  // namespace velmarin

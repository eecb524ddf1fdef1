/*
 * Turns a bare object with a Human component into a working person, and lays out the border
 * polygons for spawners. The Human must already be on the object, since the animation callbacks
 * set here lead back into it.
 */
#include "content/people/person_template.h"

#include <array>

#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "core/tag_manager.h"

namespace velmarin {
namespace {

constexpr float kPersonRadius = 0.35f;
constexpr float kPersonHeight = 1.5f;
constexpr Vec3 kCannonSize{2.2f, 1.7f, 2.2f};
constexpr float kCryPitchSpread = 0.15f;

}  // namespace

Figure& EquipPerson(Human& human, HumanType type) {
  Object& object = human.object;
  object.SetLayer(layers::kHuman);
  // This leans on the order of HumanType: everything up to and including Cannon counts as a
  // fighter. A new type must be placed on the right side of Cannon.
  if (type <= HumanType::Cannon) object.tag = TagManager::AttackHuman;
  object.Add<Body>(Body::Motion::Kinematic);
  if (type == HumanType::Cannon) {
    // Raising the centre by half the height, here 0.85, puts the underside at the object's origin,
    // which stands on the ground. The capsule below does the same.
    object.Add<BoxCollider>(kCannonSize, kUp * (kCannonSize.y / 2));
  } else {
    object.Add<CapsuleCollider>(kPersonRadius, kPersonHeight, kUp * (kPersonHeight / 2));
  }

  Figure& figure = Figure::Build(object, type);
  human.humanType = type;
  human.animator = figure.animator;
  human.dieSound = PlaySound::OnCall(object, sounds::Squash(), kCryPitchSpread);
  figure.animator->On(Figure::kDieEnd, [&human] { human.DieEnd(); });
  // Only chasers have an attack sound, so for other people the cast gives null and the event stays
  // unbound.
  if (auto* chaser = dynamic_cast<Chaser*>(&human)) {
    figure.animator->On(Figure::kPlayAttackSound, [chaser] { chaser->PlayAttackSound(); });
  }
  return figure;
}

Object& AddBorder(Object& parent, std::string name, std::span<const Vec2> corners) {
  Object& border = parent.AddChild(std::move(name));
  // The children keep the order of the corners, and that order is what describes the outline.
  for (const Vec2& corner : corners) border.AddChild("Corner", OnGround(corner));
  return border;
}

}  // namespace velmarin

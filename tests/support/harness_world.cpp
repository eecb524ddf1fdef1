// The harness's hands and eyes on the world.
#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "actors/robot/creature_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

namespace velmarin {
namespace {

// Within this distance of its goal the robot slows down, so as not to circle it.
constexpr float kSlowingDistance = 2;
// Takes over from the slowing within 0.8 of the goal, so that the push never fades to nothing on
// the way.
constexpr float kGentlestPush = 0.4f;

std::string ClassName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
  // mangled name then serves.
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = full ? full.get() : type.name();
  // Template arguments go first, because a colon inside them would mislead the search for the last
  // one: "a::Pool<b::Item>" becomes "Pool". With no colon, npos + 1 is 0 and the whole name stays.
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

bool IsOrDerivesFrom(const std::type_info& type, std::string_view className) {
  if (ClassName(type) == className) return true;
  // In the Itanium C++ ABI the kind of type_info shows how a class derives: this one has a single
  // base, the one below a list of them. A class without bases is neither, which ends the climb
  // with false.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return IsOrDerivesFrom(*single->__base_type, className);
  }
  const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return multiple && std::ranges::any_of(std::span(multiple->__base_info, multiple->__base_count),
                                         [className](const abi::__base_class_type_info& base) {
                                           return IsOrDerivesFrom(*base.__base_type, className);
                                         });
}

}  // namespace

std::vector<Object*> Harness::Find(std::string_view tagOrClass) const {
  std::vector<Object*> found;
  Scene::ForEachActive([&](Object& object) {
    bool matches = object.tag == tagOrClass;
    for (int i = 0; !matches && i < object.ComponentCount(); ++i) {
      const Component& component = object.ComponentAt(i);
      // typeid of a reference gives the object's actual class, not Component. The loop stops at
      // the first match, so an object is listed once.
      matches = IsOrDerivesFrom(typeid(component), tagOrClass);
    }
    if (matches) found.push_back(&object);
  });
  return found;
}

Vec2 Harness::ScreenPointOf(Vec3 position) const {
  if (!Camera::Main()) throw HarnessError("there is no camera");
  return Vec2(Camera::Main()->WorldToScreen(position));
}

void Harness::WalkToward(Vec3 goal) {
  const Object& robot = First<CreatureController>().object;
  const Vec3 way = Flat(goal - robot.Position());
  // Full push from a distance of 2 on, 0.5 at a distance of 1, and 0.4 at 0.5.
  const float push = std::clamp(Length(way) / kSlowingDistance, kGentlestPush, 1.0f);
  // The stick steers relative to the robot's own heading, so the way is turned into its local axes
  // first.
  const Vec2 direction = Normalize(GroundPoint(robot.DirectionToLocal(way)));
  // Stick takes zero as letting go, so a robot exactly at the goal is pushed forward instead.
  Stick(direction == Vec2() ? Vec2(0, push) : direction * push);
}

void Harness::WalkTo(Vec3 goal, float reach, double limitSeconds) {
  const Ref robot = First<CreatureController>().object;
  // Height is left out, so a goal above or below the robot counts as reached.
  const auto hasArrived = [&] { return Length(Flat(goal - robot->Position())) <= reach; };
  try {
    RepeatUntil(fmt::format("the robot to reach ({:.1f}, {:.1f})", goal.x, goal.z), hasArrived, limitSeconds,
                [&] { WalkToward(goal); });
  } catch (const HarnessError&) {
    // Lets go before passing the error on, so that a failed walk does not leave the robot running.
    Stick({});
    throw;
  }
  Stick({});
}

}  // namespace velmarin

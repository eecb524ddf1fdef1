// What every person has: a name, an area to walk in, a way of wandering, and a death.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/random_human_name.h"
#include "core/human_type.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace velmarin {

class Animator;
class PlaySound;

// A person never changes height. Its collider and its body are on its own object.
class Human : public Component {
 public:
  HumanType humanType = HumanType::Civilian;
  HumanName humanName;
  bool isEnemy = false;

  // The area. The children of each root are the corners of a polygon; Init reads them once.
  Vec3 birthPlace = kZero;
  Ref<Object> moveBorderRoot;
  std::vector<Ref<Object>> blockBorderRoot;
  std::vector<Vec3> moveBorderPoints;
  std::vector<std::vector<Vec3>> blockBorderPoints;
  LayerMask visableLayerMask;

  // Walking.
  float moveSpeed = 1;
  float rotateSpeed = 10;
  // It took a step in this frame.
  bool isWander = false;
  Vec3 moveVelocity = kZero;
  Vec3 lastPosition = kZero;
  // The side it went to round the last wall.
  bool isRight = true;

  // Wandering. Goals are drawn around the birth place at a `wanderRandom` of 0, around the person at 1.
  float wanderInterval = 2;
  float wanderMaxDistance = 5;
  float wanderRandom = 1;
  float wanderTimeTemp = 0;
  Vec3 wanderPosition = kZero;
  Vec3 wanderDir = kZero;

  // The animator is the first among the children unless it is set.
  Ref<Animator> animator;
  std::string animMoveName = "Move";
  std::string animAttackName = "Attack";
  std::string animFastMoveName = "FastMove";
  std::string animDieName = "Die";

  bool isAlive = true;
  bool isShowDieText = true;
  Ref<PlaySound> dieSound;
  Event<> onDie;

  // For the spawner, once it has set the birth place and the borders.
  void Init();
  void PlaceAtBirthPlace();

  bool IsInMovePosition(Vec3 point) const;
  // `selfPosition` is the eye.
  bool IsTargetVisable(Vec3 selfPosition, Vec3 targetPosition) const;
  bool IsMoveToTarget(Vec3 target) const;
  // One frame's step. Where the straight step would leave the area it goes round the wall, keeping it on one
  // hand, and stops only when it is boxed in. Toward a goal outside the area it only goes along the wall as
  // long as that brings it nearer.
  void MoveToTarget(Vec3 targetPosition, float speed, std::string_view animatorState, bool isDoWander);
  virtual void GetWanderPosition();
  virtual void DoWander();

  // Does nothing to the dead.
  virtual void Die(HumanDieType dieType);
  // Throws the body, and removes it later.
  virtual void DoDieExplosion(float force, Vec3 explosionPosition, float radius, ForceMode mode);
  virtual void DieEnd();
  void DestroySelf();
  std::string GetJob() const;
  static std::string GetDieReason(HumanDieType dieType);

 protected:
  void OnStart() override;
  void OnFrame() override;
  // What it does with a frame of its life.
  virtual void Act() { DoWander(); }

  void SetFlag(std::string_view flag, bool value) const;
  // One frame's turn about the upright axis.
  void TurnToward(Vec3 point);
  void PlayAtFeet(Ref<PlaySound> sound) const;
  void DisableCollider();
  // A worker's death: but for a blast, which needs the collider to throw it, it cries out and stops being
  // solid.
  void DieAtWork(HumanDieType dieType);

 private:
  // A way round a wall, from where it was met until the straight way is free and shorter than it was there.
  struct Detour {
    bool isOn = false;
    Vec3 goal = kZero;
    Vec3 heading = kZero;
    float startDistance = 0;
    float walked = 0;
    int frame = -1;
  };

  void Turn(Vec3 direction);
  bool IsGoingRound(Vec3 goal) const;
  // The point a unit ahead on the way round, if there is one.
  std::optional<Vec3> FindWayAround(Vec3 goal, float stride);
  // Where a wall is met: the side on which, followed ahead of time, the straight way opens sooner; on a draw,
  // the one that `isRight` tells.
  std::optional<Vec3> ShorterWayRound(Vec3 goal, float stride);
  // How far it walks along the wall and then straight to the goal, or infinity if the wall goes on too long.
  float LengthRound(Vec3 heading, bool toRight, Vec3 goal) const;
  // The next heading along the wall, turning toward `toRight` to keep off it; none when it is boxed in.
  std::optional<Vec3> FollowWall(Vec3 position, Vec3 heading, bool toRight, float step) const;
  // Turns from `from` by steps toward one side, and gives the first heading along which a step stays in the
  // area.
  std::optional<Vec3> FirstFreeHeading(Vec3 position, Vec3 from, bool toRight, float mostDegrees,
                                       float step) const;
  // The same on the side `isRight` tells, then on the other, and keeps the side that worked.
  std::optional<Vec3> FreeHeadingEitherSide(Vec3 from, float mostDegrees, float stride);

  Detour detour_;
};

}  // namespace velmarin

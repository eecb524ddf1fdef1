// The gulls that greet the robot on the forest island.
#include <cstdlib>

#include "actors/props/bird.h"
#include "content/models/fliers.h"
#include "content/props/props.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {
namespace {

// On each side of the leader, which makes seven gulls in all.
constexpr int kBirdsInAWing = 3;
// Behind the camera's view, which the flock enters as the loading panel lifts.
constexpr Vec3 kLeader{0, 8, -24};
// The step from one gull to the next. Sideways it takes the sign of the place, while up and back
// take its distance, which makes a V: place -2 is 3 to the left, 0.4 higher and 3.2 further back
// than the leader.
constexpr Vec3 kRank{1.5f, 0.2f, -1.6f};

const AnimationGraph& Flight() {
  static const AnimationGraph kGraph([](AnimationGraph& graph) {
    // Swings from one extreme to its opposite and back, ending where it began so that the loop is
    // seamless.
    const auto beat = [](Vec3 far) { return AnimationGraph::Keys{{0, far}, {0.5f, -far}, {1, far}}; };
    graph.Add("Fly", 0.5f)
        .Loop()
        .Move("", beat({0, -0.1f, 0}))
        .Turn("RightWing", beat({0, 0, 38}))
        .Turn("LeftWing", beat({0, 0, -38}));
  });
  return kGraph;
}

void AddGull(Object& flock, int place) {
  const float rank = std::abs(place);
  Object& gull = flock.AddChild("Gull", kLeader + kRank * Vec3(place, rank, rank)).SetLocalScale(0.8f);
  gull.Add<MeshRenderer>(models::BirdBody());
  gull.AddChild("RightWing").Add<MeshRenderer>(models::BirdWing());
  // Both sides use the same wing mesh; half a turn about the length of the bird brings it to the
  // left. The beats of the two wings have opposite signs to mirror each other.
  gull.AddChild("LeftWing").SetLocalRotation(Euler(0, 0, 180)).Add<MeshRenderer>(models::BirdWing());
  // The speeds run from 0.82 at place -3 to 1.18 at place 3, so the gulls drift out of step
  // instead of flapping as one.
  gull.Add<Animator>(Flight()).speed = 1 + 0.06f * place;
}

void BuildBirds(Object& flock) {
  auto& bird = flock.Add<Bird>();
  bird.moveSpeed = 8;
  bird.destroyTime = 14;
  bird.playSound = PlaySound::OnCall(flock, sounds::Birds());
  for (int place = -kBirdsInAWing; place <= kBirdsInAWing; ++place) AddGull(flock, place);
}

}  // namespace

void RegisterBirds() { Assets::RegisterTemplate("Birds", BuildBirds); }

}  // namespace velmarin

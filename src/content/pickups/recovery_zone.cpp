/*
 * Places the recovery pad with its hovering cross, and has the robot recover for as long as the
 * player is within the zone's radius.
 */
#include "actors/interaction.h"
#include "actors/robot/robot.h"
#include "content/islands/island_builder.h"
#include "content/models/pickups.h"
#include "content/pickups/pickups.h"
#include "control/game_control.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {

void AddRecoveryZone(IslandBuilder& island) {
  static const AnimationGraph hovering([](AnimationGraph& states) {
    // The turn runs evenly from 0 to 360 degrees and the bob returns to zero, so the loop closes
    // without a jerk.
    states.Add("Hover", 4)
        .Turn("Cross", {{0, kZero}, {1, {0, 360, 0}, Ease::Linear}})
        .Move("Cross", {{0, kZero}, {0.5f, kUp * 0.4f}, {1, kZero}})
        .Loop();
  });
  Object& pad = island.AddAt("RecoveryZone");
  pad.Add<MeshRenderer>(models::RecoveryPad());
  pad.AddChild("Cross", kUp * 4.2f).Add<MeshRenderer>(models::RecoveryCross());
  pad.Add<Animator>(hovering);

  auto& zone = pad.Add<Interaction>();
  zone.radius = 3.8f;
  // The robot is looked up when the player enters or leaves, so it need not exist yet while the
  // island is being built. Entering and leaving must stay a pair, or recovery would be left
  // switched on.
  zone.OnPlayerEnter.Listen([] { Game().playerRobot->SetRecover(true); });
  zone.OnPlayerExit.Listen([] { Game().playerRobot->SetRecover(false); });
}

}  // namespace velmarin

#include "engine/camera/virtual_camera.h"

#include "engine/base/per_run.h"
#include "engine/camera/orbital_follow.h"

namespace velmarin {
namespace {

// In the order in which they were enabled.
Roster<VirtualCamera>& running = PerRun<Roster<VirtualCamera>>();

}  // namespace

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  running.ForEach([&live](VirtualCamera& camera) {
    if (!live || camera.priority >= live->priority) live = &camera;
  });
  return live;
}

void VirtualCamera::OnEnable() { running.Join(*this, seat_); }

void VirtualCamera::TakePlace() {
  auto* orbit = object.Get<OrbitalFollow>();
  if (follow && orbit && orbit->IsRunning()) {
    orbit->Follow(*follow, lookOffset);
    // The orbit aims at the point that it trails, which keeps a walker's bobbing out of the picture.
    if (lookAt == follow) return;
  }
  if (lookAt) object.LookAt(lookAt->Position() + lookOffset);
}

}  // namespace velmarin

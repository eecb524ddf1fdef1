/*
 * Carries the view of the live virtual camera over to the Camera on this object. Step finds the
 * live camera, starts a blend if it has changed, lets it place itself and then mixes its view with
 * `from_`. The start of a blend stands still while its end follows the live camera, so the target
 * may move during the blend. Shake is added after the view is stored in `shown_`, so no blend
 * starts from a shaken view.
 */
#include "engine/camera/camera_blender.h"

#include <algorithm>
#include <cmath>

#include "engine/app/app.h"
#include "engine/base/per_run.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace velmarin {
namespace {

constexpr float kReferenceAspect = 9.0f / 16;

Roster<CameraBlender>& blenders = PerRun<Roster<CameraBlender>>();

// A wider screen shows more at the sides by itself; a narrower one must show more above and below.
float FitToScreen(float fieldOfView) {
  // The tangent of the half angle grows in step with the visible height; the angle does not. On a
  // 9:21 screen the stretch is 9/16 * 21/9 = 1.3125, so 60 degrees become about 74.3.
  const Vec2 screen = App::ScreenSize();
  const float stretch = std::max(1.0f, kReferenceAspect * Ratio(screen.y, screen.x));
  return 2 * Degrees(std::atan(std::tan(Radians(fieldOfView / 2)) * stretch));
}

}  // namespace

void CameraBlender::StepAll() {
  blenders.ForEach([](CameraBlender& blender) { blender.Step(); });
}

void CameraBlender::OnEnable() { blenders.Join(*this, seat_); }

void CameraBlender::Step() {
  VirtualCamera* live = VirtualCamera::Live();
  if (!live) return;
  if (live != live_.Get()) SwitchTo(*live);
  live->TakePlace();

  View view{live->object.Position(), live->object.Rotation(), live->fieldOfView};
  if (IsBlending()) {
    elapsed_ += Time::RealDelta();
    // A cut never gets here, as 0 < 0 is false, so this does not divide by 0. The last step may
    // pass 1, which Eased clamps.
    const float t = Eased(blend_.ease, elapsed_ / blend_.seconds);
    view = {Lerp(from_.position, view.position, t), Slerp(from_.rotation, view.rotation, t),
            Lerp(from_.fieldOfView, view.fieldOfView, t)};
  }
  shown_ = view;
  object.SetPosition(view.position + view.rotation * ImpulseSource::CurrentShake());
  object.SetRotation(view.rotation);
  object.Require<Camera>().fieldOfView = FitToScreen(view.fieldOfView);
}

void CameraBlender::SwitchTo(VirtualCamera& next) {
  // With nothing shown yet there is nothing to blend from, and the first camera appears at once.
  if (shown_) {
    from_ = *shown_;
    // Must come before `liveName_` changes below: BlendTo reads it as the name of the camera being
    // left.
    blend_ = BlendTo(next.object.name);
    elapsed_ = 0;
  }
  live_ = next;
  liveName_ = next.object.name;
}

CameraBlend CameraBlender::BlendTo(const std::string& name) const {
  if (!customBlends) return defaultBlend;
  for (const BlendSettings::Rule& rule : customBlends->rules) {
    if ((rule.from.empty() || rule.from == liveName_) && (rule.to.empty() || rule.to == name))
      return rule.blend;
  }
  return defaultBlend;
}

}  // namespace velmarin

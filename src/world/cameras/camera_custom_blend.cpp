/*
 * Fills in the blender and the blends where they are not set, then joins the two.
 */
#include "world/cameras/camera_custom_blend.h"

#include "engine/assets/assets.h"

namespace velmarin {

void CameraCustomBlend::OnCreate() {
  if (!cameraBlender) cameraBlender = object.Require<CameraBlender>();
  if (!blend) blend = Assets::Load<BlendSettings>(kDefaultBlendKey).Keep();
  cameraBlender->customBlends = blend;
}

}  // namespace velmarin

// What villages are made of. Like every building, each stands on its origin with its front toward -z.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// About 6 across and 6 tall. The variants repeat: timbered with a red roof, two storeys under a blue one,
// round and thatched.
inline constexpr int kCottageVariants = 3;
Mesh Cottage(int variant = 0);

// 5.5 across and 10 tall. The sails go at the hub and turn about z.
inline constexpr Vec3 kWindmillHub{0, 7.2f, -2.7f};
Mesh Windmill();
Mesh WindmillSails();

// A paper lantern on a post, 3 tall.
Mesh Lantern();
Mesh Well();

// Runs along x, centred.
inline constexpr float kFenceLength = 3;
Mesh Fence();

// 2.6 wide. The top of its deck is at y = 0, from the origin out along -z; its piles go down 3.5.
inline constexpr float kJettyLength = 8;
Mesh Jetty();

}  // namespace velmarin::models

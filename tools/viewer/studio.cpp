/*
 * Photographs registered things in a running engine whose clock is moved on by Step, one fixed
 * frame at a time, so a picture for a given second comes after a set number of frames. The
 * constructor registers the content and builds the camera, light and ground that the pictures
 * share. PicturesOf shows a sprite as it is; for the rest it makes the thing, measures it, aims
 * and captures for each time and angle, and destroys it before the next key.
 */
#include "studio.h"

#include <algorithm>
#include <cmath>

#include "content/content.h"
#include "content/palette.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/renderer.h"
#include "engine/render/sea.h"

namespace velmarin {
namespace {

constexpr double kFrame = 1.0 / 60;
// For something without meshes, such as an effect.
constexpr Bounds kUsualBounds{{-2, 0, -2}, {2, 4, 2}};

Mesh Lawn() {
  return Model("Lawn", [](MeshBuilder& m) {
    constexpr float kTile = 4;
    constexpr int kTiles = 40;
    m.Face({{0, 0, 0}, {0, 0, kTile}, {kTile, 0, kTile}, {kTile, 0, 0}}, palette::kGrass)
        .Repeat(kTiles, kRight * kTile)
        .Repeat(kTiles, kForward * kTile)
        .Centered()
        .At(0, -0.01f, 0);
  });
}

template <class T>
bool IsKeyOf(const std::string& key) {
  return std::ranges::count(Assets::KeysOf<T>(), key) > 0;
}

Bounds BoundsOf(const Object& thing) {
  MeshData all;
  for (const MeshRenderer* renderer : thing.GetAllInChildren<MeshRenderer>()) {
    // Only running renderers count, which is why PicturesOf lets a frame pass before it measures.
    if (!renderer->IsRunning() || !renderer->mesh) continue;
    for (const Vertex& vertex : renderer->mesh->vertices) {
      all.vertices.push_back({renderer->object.PointToWorld(vertex.position)});
    }
  }
  all.RecalculateBounds();
  return all.vertices.empty() ? kUsualBounds : all.bounds;
}

Object& Make(const std::string& key, bool liftsMeshes) {
  if (IsKeyOf<Template>(key)) return *Assets::Spawn(key);
  Object& thing = Object::Create(key);
  const Mesh mesh = *Assets::Load<Mesh>(key);
  thing.Add<MeshRenderer>(mesh, Material{.teamColor = palette::kFriend});
  // A mesh whose lowest point is at -1.5 goes up by 1.5, and one that starts above 0 stays where
  // it is. Templates have returned already and are not lifted.
  if (liftsMeshes) thing.SetPosition(kUp * std::max(-mesh->bounds.min.y, 0.0f));
  return thing;
}

}  // namespace

Studio::Studio(const ViewerOptions& options)
    : options_(options),
      app_({.screenSize = options.cell, .environment = &environment_}),
      camera_(Object::Create("Camera")) {
  RegisterContent();
  for (const Mesh& model : KnownModels()) {
    const std::string key = "Models/" + model.Name();
    if (!Assets::Has(key)) Assets::Register<Mesh>(key, [model] { return model; });
  }
  Renderer::SetQuality(options.quality);
  camera_.Add<Camera>().fieldOfView = options.fieldOfView;
  camera_.Add<PostProcessVolume>();
  camera_.Add<Lighting>();
  Object& ground = Object::Create("Ground");
  if (options.hasGround) {
    ground.Add<MeshRenderer>(Lawn(), Material{.castsShadow = false});
  } else {
    ground.Add<Sea>();
  }
}

std::vector<std::string> Studio::KeysMatching(const std::string& key) const {
  std::vector<std::string> matches;
  for (const auto& keys : {Assets::KeysOf<Template>(), Assets::KeysOf<Mesh>(), Assets::KeysOf<Sprite>()}) {
    for (const std::string& candidate : keys) {
      // An exact name drops the matches gathered so far: "Tree" gives only itself even when
      // "TreeTall" came first.
      if (candidate == key) return {key};
      if (candidate.starts_with(key)) matches.push_back(candidate);
    }
  }
  return matches;
}

std::vector<Bitmap> Studio::PicturesOf(const std::string& key) {
  if (IsKeyOf<Sprite>(key)) return {**Assets::Load<Sprite>(key)};

  Object& thing = Make(key, options_.hasGround);
  thing.Show();
  Step();
  const Bounds bounds = BoundsOf(thing);
  std::vector<Bitmap> pictures;
  // The thing may be gone before the last picture, so it is held by a Ref that is checked before
  // Destroy.
  const Ref<Object> alive = thing;
  const double start = Time::Real();
  // Half a frame of slack absorbs rounding: 0.5 seconds takes 30 steps of 1/60, and 0 takes none.
  for (const float time : options_.times) {
    while (Time::Real() - start < time - kFrame / 2) Step();
    for (const float yaw : options_.yaws) {
      Aim(bounds, yaw);
      pictures.push_back(app_.Capture());
    }
  }
  if (alive) alive->Destroy();
  Step();
  return pictures;
}

void Studio::Step() {
  environment_.Pass(kFrame);
  app_.Step();
}

// The sun goes round with the camera, so that every side is seen in a good light.
void Studio::Aim(const Bounds& bounds, float yaw) {
  // Below 1 only for an upright picture, where the width is the tighter side: 160x320 gives 0.5
  // and doubles the distance.
  const float narrowness = std::min(1.0f, App::ScreenSize().x / App::ScreenSize().y);
  // Half the diagonal, so the distance is the same for each yaw. A box of 2, 2 and 1 has radius
  // 1.5, and a 30 degree view puts the camera 1.5 / tan(15 degrees) = 5.6 away.
  const float radius = Length(bounds.Size()) / 2;
  const float distance =
      options_.distance.value_or(radius / (std::tan(Radians(options_.fieldOfView) / 2) * narrowness));
  camera_.SetRotation(Euler(options_.pitch, 180 - yaw, 0));
  camera_.SetPosition((options_.distance ? options_.target : bounds.Center()) - camera_.Forward() * distance);

  Lighting& lighting = camera_.Require<Lighting>();
  // Counted from Daylight() and not from the last value, so the turns do not add up.
  lighting.sunHeading = Daylight().sunHeading + 180 - yaw;
  lighting.shadowDistance = distance * 2.5f;
}

}  // namespace velmarin

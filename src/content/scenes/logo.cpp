/*
 * Registers the logo scene as a template and builds it from a still sky and a logo that can fade.
 * The island, the name and the motto grow into place one after another, over a halo that is there
 * from the start. Meanwhile the map data loads, and its completion sets the flag that LogoScene
 * has been given.
 */
#include "content/scenes/logo.h"

#include "content/models/logo.h"
#include "content/palette.h"
#include "control/logo_scene.h"
#include "engine/assets/assets.h"
#include "engine/render/render_icon.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "world/map/load_map_json_data.h"

namespace velmarin {
namespace {

constexpr Vec2 kEmblemCenter{0, 190};
constexpr float kEntranceSeconds = 0.7f;

// Grows its object into place.
class Entrance final : public Component {
 public:
  explicit Entrance(float delay) : delay_(delay) {}

 private:
  void OnStart() override {
    // The scale drops to zero at once, so that nothing shows at full size during the delay.
    Tween::Scale(object.SetLocalScale(0), kOne, kEntranceSeconds).With(Ease::OutBack).Delayed(delay_);
  }

  float delay_;
};

Object& AddCentered(Object& parent, std::string name, Vec2 size, Vec2 center) {
  return UiRect::Create(parent, std::move(name)).Sized(size).CenterOn(anchor::kCenter, center).object;
}

Sprite Picture(const Mesh& mesh, const IconView& view) {
  // Captures copies, since the picture may be rendered after the arguments are gone.
  return {mesh.Name(), [mesh, view] { return RenderIcon(mesh, view); }};
}

void AddHalo(Object& logo) {
  // Overlapping discs brighten toward the middle: one layer covers 16 percent, and all three
  // together about 41.
  for (const float diameter : {1500.0f, 1180.0f, 880.0f}) {
    AddCentered(logo, "Halo", Vec2(diameter), kEmblemCenter)
        .Add<Image>(palette::kCyan.WithAlpha(0.16f), Shape{.radius = Shape::kRound});
  }
}

void AddEmblem(Object& logo) {
  Object& island = AddCentered(logo, "Island", Vec2(920), kEmblemCenter);
  island.Add<Image>(Picture(
      models::LogoIsland(),
      {.size = 768, .yaw = 180, .pitch = 24, .outlineWidth = 0.008f, .outlineColor = palette::kNavy}));
  island.Add<Entrance>(0.0f);

  Object& name = AddCentered(logo, "Name", Vec2(960), {0, -228});
  name.Add<Image>(Picture(
      models::LogoLettering(),
      {.size = 896, .yaw = 180, .pitch = -18, .outlineWidth = 0.014f, .outlineColor = palette::kNavy}));
  name.Add<Entrance>(0.15f);

  Object& motto = AddCentered(logo, "Motto", {900, 80}, {0, -410});
  motto.Add<Label>("小 小 机 器 人 的 海 岛 冒 险", TextStyle{.size = 48, .color = palette::kFoam});
  // The last to start: with 0.7 seconds of growing, the whole entrance is over after one second.
  motto.Add<Entrance>(0.3f);
}

void BuildLogoScene(Object& scene) {
  Object& canvas = scene.AddChild("LogoCanvas");
  canvas.Add<Canvas>();
  UiRect::Create(canvas, "Sky")
      .object.Add<Image>(kWhite, Shape{.top = Lerp(palette::kBlue, palette::kCyan, 0.55f),
                                       .bottom = palette::kDeepSea.Shaded(0.85f)});

  // The fade group goes on this object, beside the sky and not above it, so the sky does not fade
  // with the logo.
  Object& logo = UiRect::Create(canvas, "Logo").object;
  AddHalo(logo);
  AddEmblem(logo);
  auto& opening = scene.Add<LogoScene>();
  opening.canvasGroup = logo.Add<FadeGroup>();
  opening.waitFlags = {false};
  // Index 0 is the single entry of `waitFlags`; another thing to wait for needs an entry and an
  // index of its own.
  scene.Add<LoadMapJsonData>().onComplete.Listen(opening, [&opening] { opening.SetWaitFlagTrue(0); });
}

}  // namespace

void RegisterLogoScene() { Assets::RegisterTemplate(kLogoSceneName, BuildLogoScene); }

}  // namespace velmarin

// The old man at the end of the home island's jetty.
#include "actors/interaction.h"
#include "actors/props/fish_pole.h"
#include "actors/props/rotate.h"
#include "content/effects/effects.h"
#include "content/islands/island_builder.h"
#include "content/palette.h"
#include "content/people/figure.h"
#include "content/props/props.h"
#include "content/sounds/sounds.h"
#include "core/play_sound.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {
namespace {

using namespace palette;

// Reaches the shore end of the jetty.
constexpr float kNoticeRadius = 11;
// How far the rod's tip is above height zero, where the splash is placed: the angler stands on the
// terrace and the tip is measured from his feet.
constexpr float kTipHeight = kTerraceHeight + Figure::kRodTip.y;
// The length of line that hangs out before a cast.
constexpr float kSlack = 0.5f;
constexpr float kPinwheelHeight = 2.3f;

Mesh Bobber() {
  return Model("Bobber", [](MeshBuilder& m) {
    m.Blob(0.22f, kIvory).Top(kRed, 0);
    m.Cylinder(0.04f, 0.45f, kYellow, 4);
  });
}

// Hangs by its mouth.
Mesh Fish() {
  return Model("Fish", [](MeshBuilder& m) {
    m.Blob({0.3f, 0.55f, 0.16f}, kOrange).Gradient(kYellow).At(0, -0.7f, 0);
    m.Plate({{0, -1.1f}, {0.32f, -1.6f}, {0, -1.48f}, {-0.32f, -1.6f}}, 0.07f, kRed);
    m.Blob(0.06f, kInk, 0).At(0.08f, -0.42f, 0.13f).MirrorZ();
    // This turns all the parts made so far, so a new part belongs above it.
    m.All().Turn(0, 90, 0);
  });
}

Mesh PinwheelStick() {
  return Model("PinwheelStick", [](MeshBuilder& m) { m.Cylinder(0.05f, kPinwheelHeight, kWoodLight, 4); });
}

Mesh PinwheelVanes() {
  return Model("PinwheelVanes", [](MeshBuilder& m) {
    float angle = 0;
    // Four colours at steps of 90 degrees fill the circle: 0, 90, 180 and 270. Another number of
    // vanes needs another step.
    for (const Color color : {kRed, kYellow, kBlue, kGreen}) {
      m.Sheet({kZero, {0, 0.75f, 0}, {0.4f, 0.38f, -0.14f}}, color).Turn(0, 0, angle).Glow(0.3f);
      angle += 90;
    }
    m.Blob(0.1f, kIvory, 0);
  });
}

void AddPinwheel(Object& parent, Vec3 place, float speed) {
  Object& stick = parent.AddChild("Pinwheel", place).SetLocalRotation(Euler(0, -90, 0));
  stick.Add<MeshRenderer>(PinwheelStick());
  // The vanes are a child of their own, so that Rotate spins them and not the stick. They sit 0.12
  // off its axis to turn clear of it.
  Object& vanes = stick.AddChild("Vanes", {0, kPinwheelHeight, -0.12f}).SetLocalRotation(Euler(20, 0, 0));
  vanes.Add<MeshRenderer>(PinwheelVanes());
  vanes.Add<Rotate>().rotateSpeed = speed;
}

FishPole& AddPole(Object& angler) {
  Object& tip = angler.AddChild("Pole", Figure::kRodTip);
  auto& pole = tip.Add<FishPole>();
  pole.line = tip.Add<LineRenderer>();
  pole.hook = tip.AddChild("Hook", kDown * kSlack);
  pole.hook->Add<MeshRenderer>(Bobber());
  // The hook already hangs kSlack below the tip, so only the rest of the height is left to run
  // before it reaches the splash.
  pole.maxDistance = kTipHeight - kSlack;
  pole.moveSpeed = 3;
  return pole;
}

}  // namespace

void AddAngler(IslandBuilder& island) {
  Object& angler = island.AddAt("Angler");
  Figure::BuildAngler(angler);
  AddPinwheel(angler, {-1.3f, 0, -2}, 260);
  AddPinwheel(angler, {-1.3f, 0, -6.7f}, 190);

  FishPole& pole = AddPole(angler);
  // As a child of the hook the fish moves with it. It stays hidden until a catch, and is hidden
  // again whenever the pole is disabled.
  Object& fish = pole.hook->AddChild("Fish");
  fish.Add<MeshRenderer>(Fish());
  fish.Hide();
  pole.onDisable.Listen(fish, [&fish] { fish.Hide(); });

  // The splash belongs to the angler and not to the hook, so it stays at the water while the hook
  // moves.
  Object& water = angler.AddChild("Splash", Figure::kRodTip + kDown * kTipHeight).SetLocalScale(0.6f);
  ParticleSystem& spray = effects::OnDemand(effects::Splash(water));
  PlaySound& plop = PlaySound::OnCall(water, sounds::Splash(), 0.1f);
  // Looks at the hook at the moment of the call, splashes only if it has come to rest, and reports
  // whether it had. Both the cast and the catch use it.
  const auto splashIfDown = [&pole, &spray, &plop] {
    const bool isDown = pole.hookStatue == FishPole::HookStatue::Stay;
    if (isDown) {
      spray.Play();
      plop.Play(plop.object.Position());
    }
    return isDown;
  };

  auto& zone = angler.Add<Interaction>();
  zone.radius = kNoticeRadius;
  zone.OnPlayerEnter.Listen(pole, [&pole, &fish, splashIfDown] {
    constexpr float kSettleSeconds = 0.05f;
    fish.Hide();
    pole.object.Show();
    pole.StartFishing();
    // Waits for the time the hook needs to run out, plus a small margin so that it has settled: 3
    // units of line at speed 3 make 1.05 seconds. If the player has left by then and the hook is
    // no longer down, the check keeps it silent.
    pole.After(pole.maxDistance / pole.moveSpeed + kSettleSeconds, splashIfDown);
  });
  zone.OnPlayerExit.Listen(pole, [&pole, &fish, splashIfDown] {
    // The hook has to be asked before FinishFishing ends the cast. A player who leaves early gets
    // no splash and no fish, since the hook never came to rest; a pole that is not running is not
    // asked at all.
    fish.SetShown(pole.IsRunning() && splashIfDown());
    pole.FinishFishing();
  });
}

}  // namespace velmarin

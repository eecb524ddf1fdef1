// What colliders, queries and falling bodies cost.
#include <array>
#include <vector>

#include "bench.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

constexpr int kRuns = 200;

// In rows of 40.
Object& InGrid(int number, float height) {
  // Neighbours stand 1.5 apart: number 85 is in row 2, column 5, at x 7.5 and z 3.
  const int row = number / 40;
  return Object::Create("Thing").SetPosition(Vec3(number % 40, 0, row) * 1.5f + kUp * height);
}

void MeasureSoldiers(Report& report) {
  BareEngine engine;
  // Even numbers join CampA and odd ones CampB.
  const Layer camps[] = {Layer("CampA"), Layer("CampB")};
  std::vector<Object*> soldiers;
  for (int i = 0; i < 800; ++i) {
    Object& soldier = *soldiers.emplace_back(&InGrid(i, 0));
    soldier.SetLayer(camps[i % 2]);
    soldier.Add<Body>(Body::Motion::Kinematic);
    soldier.Add<CapsuleCollider>(0.3f, 1.5f, kUp * 0.75f);
  }
  // The query fills this fixed array, so results need no memory of their own, and 100 is the most
  // it can return.
  std::array<Collider*, 100> found{};
  // The searchers are numbers 0, 50 and so on to 650, all even and thus of CampA, which is why
  // only CampB is searched. 14 queries in each of 60 frames make 840 a second for 800 soldiers.
  const auto frame = [&] {
    for (Object* soldier : soldiers) soldier->SetPosition(soldier->Position() + kForward * 0.04f);
    // Each looks for a target about once a second.
    for (int i = 0; i < 14; ++i) Physics::OverlapSphere(soldiers[i * 50]->Position(), 15, found, {camps[1]});
    engine.Frame();
  };
  report.AtMost("800 marching soldiers that look for targets", MedianMilliseconds(kRuns, frame), 0.5, "ms");
  report.AtMost("  allocations in such a frame", AllocationsIn(frame), 0);
}

void MeasureBodies(Report& report) {
  BareEngine engine;
  // The box is 2 high and centred 1 below the origin, so its top lies at height 0.
  Object::Create("Ground").Add<BoxCollider>(Vec3(200, 2, 200), kDown);
  // These have no Body. Centred at height 0 and 4 high, they reach up to 2.
  for (int i = 0; i < 1500; ++i) InGrid(i, 0).Add<CapsuleCollider>(0.2f, 4);
  const auto frame = [&] { engine.Frame(); };
  report.Note("1,500 colliders at rest", MedianMilliseconds(kRuns, frame) * 1000, "µs");

  // Added only after the row for resting colliders, which must not include them.
  for (int i = 0; i < 160; ++i) {
    // Steps of 9 spread the balls over numbers 0 to 1431 of the 1,500. From 2.5, with a radius of
    // 0.3, they start just clear of the capsules' tops at 2.
    Object& ball = InGrid(i * 9, 2.5f);
    ball.Add<SphereCollider>(0.3f);
    ball.Add<Body>().velocity = {2, 0, 1};
  }
  report.AtMost("  with 160 bodies rolling among them", MedianMilliseconds(kRuns, frame), 1, "ms");
  // No frame runs between the casts, so each meets the same scene.
  report.Note("  a ray through them",
              MedianMilliseconds(kRuns,
                                 [] {
                                   Physics::Raycast({-5, 1, 3}, {1, 0, 0.3f}, 100);
                                 }) *
                  1000,
              "µs");
}

const Bench kBench("physics", [](Report& report) {
  MeasureSoldiers(report);
  MeasureBodies(report);
});

}  // namespace
}  // namespace velmarin

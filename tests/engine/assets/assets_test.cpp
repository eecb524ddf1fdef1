/*
 * Checks how templates are registered, loaded and copied, and how open loads are counted. A
 * template's builder sets up one dormant object, from which copies are spawned into the world.
 * Each handle and each copy holds a load of its key until it is released or destroyed, so the list
 * of open loads shows what is still in use.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class Crate final : public Component {
 public:
  int hp = 0;
  std::optional<Vec3> createdAt;

 private:
  // Keeps the position at the moment of creation, which shows whether the copy was placed before
  // or after this call.
  void OnCreate() override { createdAt = object.Position(); }
};

class Orderer final : public Component {
  void OnCreate() override { Assets::SpawnAsync("Props/Crate", object); }
};

class AssetsTest : public EngineFixture {
 protected:
  AssetsTest() {
    Assets::RegisterTemplate("Props/Crate", [](Object& crate) { crate.Add<Crate>().hp = 7; });
  }
};

TEST_F(AssetsTest, ACopyIsPlacedBeforeItIsCreatedAndTheDormantOneStaysOutOfTheWorld) {
  Object& parent = Object::Create("Parent").SetLocalPosition({5, 0, 0});
  const Object* copy = Assets::Spawn("Props/Crate", parent, kUp);
  EXPECT_EQ(copy->Path(), "Parent/Crate");
  // The position given to Spawn is in the world; taken relative to the parent at x = 5 it would
  // have been (5, 1, 0).
  EXPECT_EQ(copy->Require<Crate>().createdAt, kUp);

  const Crate& dormant = Assets::Load<Template>("Props/Crate")->Dormant().Require<Crate>();
  Frames(1);
  EXPECT_EQ(dormant.hp, 7);
  // The builder has run on the dormant object, hence the hp of 7, but OnCreate has not, even after
  // a frame.
  EXPECT_FALSE(dormant.createdAt);
}

TEST_F(AssetsTest, LoadsAreCountedUntilTheyAreReleased) {
  const auto handle = Assets::Load<Template>("Props/Crate");
  Object* copy = Assets::Spawn("Props/Crate");
  EXPECT_THAT(Assets::OpenLoads(), ElementsAre(Pair("Props/Crate", 2)));
  handle.Release();
  // Releasing the same handle twice must count once, or it would take away the load that the copy
  // still holds.
  handle.Release();
  EXPECT_THAT(Assets::OpenLoads(), ElementsAre(Pair("Props/Crate", 1)));
  copy->Destroy();
  Frames(1);
  EXPECT_THAT(Assets::OpenLoads(), IsEmpty());
}

TEST_F(AssetsTest, ALoadThatIsNotWaitedForEndsInALaterFrameAlsoInAPause) {
  Assets::RegisterTemplate("Scene", [](Object& scene) { scene.Add<Orderer>().object.tag = "Orderer"; });
  Scene::Activate("Scene");
  Time::SetScale(0);
  Frames(1);
  const Object& scene = *Scene::FindWithTag("Orderer");
  // The load was ordered during this frame and may not end within it; the copy appears one frame
  // later, although game time stands still.
  EXPECT_EQ(scene.ChildCount(), 0);
  Frames(1);
  EXPECT_EQ(scene.ChildCount(), 1);
}

TEST_F(AssetsTest, ALoadIsDroppedWhenItsAskerIsGone) {
  // The temporary asker dies at the end of this statement, before the load can finish, so the
  // callback must not run.
  Assets::LoadAsync<Template>(Trackable(), "Props/Crate", [](const Asset<Template>&) { ADD_FAILURE(); });
  Frames(2);
  EXPECT_THAT(Assets::OpenLoads(), IsEmpty());
}

TEST_F(AssetsTest, AnUnknownKeyIsLoggedWithItsName) {
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(Assets::Spawn("Props/Barrel"), nullptr);
  // The key exists but holds a template, not an int. Asking for the wrong type fails and is logged
  // like an unknown key.
  EXPECT_FALSE(Assets::Load<int>("Props/Crate"));
  // The sink refers to a local list, so it is taken out before that list goes.
  Log::SetSink({});
  EXPECT_THAT(lines, ElementsAre(HasSubstr("Props/Barrel"), HasSubstr("Props/Crate")));
}

}  // namespace
}  // namespace velmarin

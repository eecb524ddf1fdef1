/*
 * Drives object pools through their static manager, using one pool that the fixture fills with two
 * copies under a root before each test. The template's builder counts its runs, one for each copy
 * made, so the counter tells a reused copy from a new one. Tests spawn and return copies through
 * the pool or through the control on the copy, then compare counts, parents and log lines.
 */
#include "core/pools/object_pool_manager.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace velmarin {
namespace {

class ObjectPoolTest : public EngineFixture {
 protected:
  ObjectPoolTest() {
    root.SetPosition({10, 0, 0});
    Assets::RegisterTemplate("Arrow", [this](Object&) { ++copies; });
    ObjectPoolManager::AddPoolObject("Arrow", root, 2);
  }

  static ObjectPool& Pool() { return *ObjectPoolManager::objectPool["Arrow"]; }
  static PoolObjectControl& SpawnControl() { return Pool().Spawn().Require<PoolObjectControl>(); }

  LogCapture log;
  Object& root = Object::Create("Root");
  int copies = 0;
};

TEST_F(ObjectPoolTest, CopiesAreMadeOnlyWhenNoneIsWaiting) {
  // The key is already in use, so this call must change nothing; nine more copies would bring the
  // counter to 11 instead of 2.
  ObjectPoolManager::AddPoolObject("Arrow", root, 9);
  Object& first = Pool().Spawn({1, 2, 3});
  EXPECT_TRUE(first.IsActive());
  EXPECT_EQ(first.Parent(), &root);
  EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
  Pool().Spawn();
  EXPECT_EQ(copies, 2);
  Pool().Spawn();
  EXPECT_EQ(copies, 3);

  EXPECT_TRUE(Pool().Despawn(first));
  EXPECT_FALSE(Pool().Despawn(first));
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(&Pool().Spawn(), &first);
  EXPECT_EQ(Pool().CountAll(), 3);
}

TEST_F(ObjectPoolTest, ACopyThatOtherCodeDestroysIsNeverHandedOut) {
  // The first destroyed copy gets a frame to go, the second is still pending when Spawn runs. Both
  // must be skipped, which leaves one newly made copy in CountAll.
  root.Child(0).Destroy();
  Frames(1);
  root.Child(0).Destroy();
  const Ref<Object> spawned = Pool().Spawn();
  Frames(1);
  EXPECT_TRUE(spawned);
  EXPECT_EQ(Pool().CountAll(), 1);
}

TEST_F(ObjectPoolTest, ATimedReturnGoesBackUnderTheParentAndCallsBackOnce) {
  int calls = 0;
  PoolObjectControl& control = SpawnControl();
  control.object.SetParent(Object::Create("Panel"));
  control.DoDespawnDelay(0.5f, [&calls] { ++calls; });
  Wait(0.4);
  EXPECT_EQ(Pool().Count(), 1);
  Wait(0.2);
  EXPECT_EQ(Pool().Count(), 0);
  EXPECT_EQ(control.object.Parent(), &root);
  control.Despawn();
  EXPECT_EQ(calls, 1);
}

TEST_F(ObjectPoolTest, AnEarlyReturnDoesNotCutTheNextUseShort) {
  PoolObjectControl& byItself = SpawnControl();
  PoolObjectControl& byThePool = SpawnControl();
  byItself.DoDespawnDelay(0.5f);
  byThePool.DoDespawnDelay(0.5f);
  // Either way back must cancel the 0.5 s timer, or it would fire during the 1 s wait and take the
  // respawned copies away.
  byItself.DoDespawn();
  Pool().DespawnAllActiveObjects();
  Pool().Spawn();
  Pool().Spawn();
  Wait(1);
  EXPECT_EQ(Pool().Count(), 2);
}

TEST_F(ObjectPoolTest, RemovingAPoolDestroysItsCopiesAndReleasesItsTemplate) {
  // This return falls due at 0.1 s, after the pool has been removed, and must then do nothing.
  SpawnControl().DoDespawnDelay(0.1f);
  EXPECT_EQ(Assets::OpenLoads().size(), 1);
  ObjectPoolManager::RemovePoolObject("Arrow");
  ObjectPoolManager::RemovePoolObject("Arrow");
  Wait(0.2);
  EXPECT_EQ(root.ChildCount(), 0);
  EXPECT_EQ(ObjectPoolManager::objectPool["Arrow"], nullptr);
  EXPECT_TRUE(Assets::OpenLoads().empty());
  EXPECT_EQ(log.Count("RemovePoolObject: Arrow | Release"), 1);
  EXPECT_EQ(log.Count("RemovePoolObject: Arrow false"), 1);
}

}  // namespace
}  // namespace velmarin

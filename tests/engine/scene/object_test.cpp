/*
 * Runs scene objects frame by frame and checks which callbacks reach their components and in what
 * order. A Probe appends its object's name and the step to the diary it shares with the fixture,
 * then runs an action if one is planned for that step. Tests compare the diary with an exact text,
 * through Read for what came so far or NextFrameOnly for one frame alone. The last tests check
 * handles, parents and places directly.
 */
#include "engine/scene/object.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

// Writes each callback into a diary, then does what the test has planned for it.
class Probe final : public Component {
 public:
  explicit Probe(std::string& diary) : diary_(diary) {}

  std::map<std::string, Action> plans;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& step) {
    diary_ += (diary_.empty() ? "" : " ") + object.name + "." + step;
    // The plan is taken out of the map before it runs, so it runs once, and the same step reached
    // again from inside it finds no plan.
    if (const auto plan = plans.extract(step)) plan.mapped()();
  }

  std::string& diary_;
};

class ObjectTest : public EngineFixture {
 protected:
  Probe& AddProbe(std::string name, Ref<Object> parent = nullptr) {
    return Object::Create(std::move(name), parent).Add<Probe>(diary);
  }
  std::string Read() { return std::exchange(diary, {}); }
  std::string NextFrameOnly() {
    // What was written since the last read is dropped, such as the a.enable from switching a
    // component back on.
    diary.clear();
    Frames(1);
    return Read();
  }

  std::string diary;
};

TEST_F(ObjectTest, AComponentLivesThroughItsStepsInOrderAndStartsOnlyOnce) {
  const Ref probe = AddProbe("a");
  EXPECT_EQ(Read(), "a.create a.enable");
  EXPECT_EQ(NextFrameOnly(), "a.start a.frame a.after");

  probe->SetEnabled(false);
  EXPECT_EQ(Read(), "a.disable");
  EXPECT_EQ(NextFrameOnly(), "");
  probe->SetEnabled(true);

  probe->object.Destroy();
  probe->object.Destroy();
  EXPECT_TRUE(probe);
  // Destroy waits for the end of the frame, so the handle still holds and the frame's steps come
  // first. The second call adds no second a.destroy.
  EXPECT_EQ(NextFrameOnly(), "a.frame a.after a.disable a.destroy");
  EXPECT_FALSE(probe);
}

TEST_F(ObjectTest, WhatIsNeverShownIsNeverCalled) {
  Object& hidden = Object::Create("hidden");
  hidden.Hide();
  AddProbe("a", hidden);
  // The probe was never told of its creation, so its destruction passes in silence too.
  hidden.Destroy();
  Frames(1);
  EXPECT_EQ(Read(), "");
}

TEST_F(ObjectTest, ANewSceneIsCreatedWholeBeforeItStartsAndSparesWhatIsKept) {
  // The inner AddProbe runs first, as its object is the parent of the outer one.
  Assets::RegisterTemplate("next", [this](Object& scene) { AddProbe("c", AddProbe("p", scene).object); });
  AddProbe("old");
  const Ref kept = Object::Create("kept");
  Scene::KeepAcrossScenes(*kept);
  Frames(1);

  Scene::Activate("next");
  EXPECT_THAT(
      NextFrameOnly(),
      testing::StartsWith("old.disable old.destroy p.create c.create p.enable c.enable p.start c.start"));
  EXPECT_EQ(Scene::Name(), "next");
  EXPECT_TRUE(kept);
}

TEST_F(ObjectTest, AnyCallbackMayHideDestroyAndMakeObjects) {
  for (const char* step : {"create", "enable", "start", "frame", "after", "disable", "destroy"}) {
    SCOPED_TRACE(step);
    const int objectsBefore = Scene::ObjectCount();
    Object& root = Object::Create("root");
    // Hidden from the outset, so that the plan is set before any callback comes; create would
    // otherwise come within AddProbe.
    root.Hide();
    Probe& first = AddProbe("a", root);
    const Ref sibling = AddProbe("b", root);
    Ref<Probe> made;
    first.plans[step] = [&] {
      sibling->object.Hide();
      sibling->object.Destroy();
      first.object.Hide();
      made = AddProbe("n");
    };
    const Ref rootRef = root;
    root.Show();
    Frames(1);
    root.Destroy();
    Frames(2);

    ASSERT_TRUE(made);
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(Scene::ObjectCount(), objectsBefore + 1);
    const std::string story = Read();
    const auto count = [&story](const std::string& entry) {
      int found = 0;
      for (auto at = story.find(entry); at != std::string::npos; at = story.find(entry, at + 1)) ++found;
      return found;
    };
    for (const std::string name : {"a", "b"}) {
      // Equal counts allow none at all: b may go before it was ever enabled, but may not be left
      // with one half of a pair.
      EXPECT_EQ(count(name + ".enable"), count(name + ".disable")) << story;
      EXPECT_EQ(count(name + ".create"), count(name + ".destroy")) << story;
    }
    EXPECT_LT(story.find("n.start"), story.find("n.frame"));
    made->object.Destroy();
    NextFrameOnly();
  }
}

TEST_F(ObjectTest, WhatIsHiddenEarlierInAFrameTakesNoStepAndDestructionCascadesAtOnce) {
  Probe& first = AddProbe("a");
  Probe& second = AddProbe("b");
  Frames(1);
  first.plans["frame"] = [&] {
    second.object.Hide();
    first.DestroyComponent();
  };
  first.plans["destroy"] = [&] { second.object.Destroy(); };
  const Ref firstObject = first.object;
  // b is disabled at once and misses its frame and after, while a still gets its after, as
  // DestroyComponent waits.
  EXPECT_EQ(NextFrameOnly(), "a.frame b.disable a.after a.disable a.destroy b.destroy");
  EXPECT_EQ(firstObject->ComponentCount(), 0);
}

TEST_F(ObjectTest, AHandleStaysEmptyWhenItsSlotIsUsedAgain) {
  const Ref gone = Object::Create("gone");
  gone->DestroyAfter(1);
  Wait(0.9);
  EXPECT_TRUE(gone);
  Wait(0.1);

  bool isSlotUsedAgain = false;
  for (int i = 0; i < 4; ++i) isSlotUsedAgain |= Object::Create("new").Id().slot == gone.Id().slot;
  // Without a reused slot the last check would prove nothing.
  ASSERT_TRUE(isSlotUsedAgain);
  EXPECT_EQ(gone.Get(), nullptr);
}

TEST_F(ObjectTest, APlaceFollowsTheParentAndSurvivesAChangeOfParent) {
  Object& parent = Object::Create("parent");
  Object& child = parent.AddChild("middle").AddChild("child", {0, 0, 1});
  EXPECT_EQ(child.Position(), kForward);
  parent.SetLocalPosition({10, 0, 0}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(2);
  // The child's (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by 10.
  EXPECT_TRUE(Same(child.Position(), {12, 0, 0}));
  EXPECT_EQ(parent.Find("middle/child"), &child);

  child.SetParent(nullptr);
  EXPECT_TRUE(Same(child.LocalPosition(), {12, 0, 0}));
  EXPECT_TRUE(Same(child.Forward(), kRight));
  EXPECT_EQ(child.LocalScale(), Vec3(2));

  parent.SetLocalScale(0);
  // A scale of 0 has no inverse; a plain division would give infinity or NaN, and either would
  // spoil the sum below.
  child.SetParent(parent);
  EXPECT_TRUE(std::isfinite(Length(child.LocalPosition()) + Length(child.LocalScale())));
}

}  // namespace
}  // namespace velmarin

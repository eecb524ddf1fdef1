/*
 * Checks the application's life cycle, its screen size, the opening of links and its shutdown. The
 * first three tests act on the fixture's app and read the events or the platform's records. The
 * shutdown test makes its own apps one after the other, since it must see one end before the next
 * begins.
 */
#include "engine/app/app.h"

#include "engine/app/platform.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using AppTest = EngineFixture;

TEST_F(AppTest, RaisesEachChangeOfItsLifeOnceAndFocusBeforeAnythingResumes) {
  std::string story;
  App::onPause.Listen([&](bool paused) { story += paused ? "pause " : "resume "; });
  App::onFocus.Listen([&](bool focused) { story += focused ? "focus " : "blur "; });
  App::onQuit.Listen([&] { story += "quit"; });
  Object::Create("Waiter").Add<Component>().AfterReal(1, [&] { story += "call "; });

  app.SetInBackground(true);
  app.SetFocused(false);
  // Repeating a state raises nothing, so "blur" and "pause" appear once each.
  app.SetInBackground(true);
  environment.Pass(5);
  app.SetInBackground(false);
  // The one-second call came due in the background but runs only in this frame, after "resume" and
  // "focus".
  Frames(1);
  app.Quit();
  app.Quit();
  EXPECT_EQ(story, "blur pause resume focus call quit");
}

TEST_F(AppTest, DrawsAllOfAScreenThatHasGrown) {
  EXPECT_EQ(app.Capture().size, Vec2Int(540, 960));
  app.Resize({900, 1200});
  EXPECT_EQ(app.Capture().size, Vec2Int(900, 1200));
  EXPECT_EQ(Platform::SafeArea().max, Vec2(900, 1200));
}

TEST_F(AppTest, OpensWebLinksOnly) {
  EXPECT_FALSE(Platform::OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(Platform::OpenUrl("https://example.org/game"));
  EXPECT_EQ(Platform::OpenedUrls().size(), 1);
}

TEST(AppShutdownTest, RunsNoReactionAndLeavesNothingForTheNextRun) {
  class Loud final : public Component {
    void OnDisable() override { ADD_FAILURE(); }
    void OnDestroy() override { ADD_FAILURE(); }
  };
  Ref<Loud> loud;
  {
    const App first({});
    loud = Object::Create("Loud").Add<Loud>();
    App::onQuit.Listen([] { ADD_FAILURE(); });
    // Left at 0 on purpose, to show that the next app starts with a scale of 1. The first app ends
    // at the closing brace, where none of the listeners above may run.
    Time::SetScale(0);
  }
  App second({});
  EXPECT_FALSE(loud);
  EXPECT_EQ(Time::Scale(), 1);
  second.Quit();
}

}  // namespace
}  // namespace velmarin

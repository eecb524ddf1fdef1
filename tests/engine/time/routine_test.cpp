#include "engine/time/routine.h"

#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

class Ticker : public Component {
 public:
  Routine TickEverySecond() {
    for (;;) {
      ++ticks;
      co_await Seconds(1);
    }
  }

  int ticks = 0;
};

using RoutineTest = EngineFixture;

TEST_F(RoutineTest, EndsWithTheHiddenObjectButNotWithTheDisabledComponent) {
  Ticker& ticker = Object::Create("Ticker").Add<Ticker>();
  const Job job = ticker.Start(ticker.TickEverySecond());
  EXPECT_EQ(ticker.ticks, 1);

  ticker.SetEnabled(false);
  Wait(2);
  EXPECT_EQ(ticker.ticks, 3);

  ticker.object.Hide();
  ticker.object.Show();
  Wait(2);
  EXPECT_EQ(ticker.ticks, 3);
  EXPECT_FALSE(job.IsRunning());
}

}  // namespace
}  // namespace velmarin

/*
 * Checks that an event drops the listeners of a dead owner and can have its list changed while it
 * is being raised.
 */
#include "engine/base/event.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace velmarin {
namespace {

TEST(EventTest, ListenersDieWithTheirOwnerAndMayChangeTheListFromInside) {
  Event<> event;
  std::optional<Trackable> shortLived(std::in_place);
  const Trackable once;
  const Trackable removed;
  std::string heard;
  event.Listen(*shortLived, [&] { heard += "s"; });
  event.Listen(once, [&] {
    heard += "o";
    event.Remove(once);
    event.Remove(removed);
    event.Listen([&] { heard += "n"; });
  });
  event.Listen(removed, [&] { heard += "r"; });
  event.Listen([&] { heard += "k"; });

  // The removed listener is skipped at once, while the added one waits for the next raise, hence
  // "sok" and then "kn".
  event.Raise();
  EXPECT_EQ(std::exchange(heard, {}), "sok");
  shortLived.reset();
  event.Raise();
  EXPECT_EQ(heard, "kn");
}

}  // namespace
}  // namespace velmarin

/*
 * Checks how named messages travel from a sender through the one manager to the receivers.
 * Handlers append a mark to a shared string, so its content shows who heard a message and in which
 * order. Receivers take part only from their first frame, so the tests run a frame before they
 * expect an answer.
 */
#include "core/messages/global_message_event_manager.h"
#include "core/messages/global_message_event_receiver.h"
#include "engine/scene/object.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace velmarin {
namespace {

class MessageBusTest : public EngineFixture {
 protected:
  GlobalMessageEventReceiver& Receiver(char mark) {
    return Object::Create("Receiver").Add<GlobalMessageEventReceiver>().On("Go", [this, mark] {
      heard += mark;
    });
  }
  std::string Send(std::string_view message) {
    heard.clear();
    GlobalMessageEventManager::sendToReceivers(message);
    return heard;
  }

  LogCapture log;
  std::string heard;
};

TEST_F(MessageBusTest, ReceiversHearInOrderFromTheirFirstFrameUntilTheyAreDestroyed) {
  auto& first = Receiver('a').On("Go", [this] { heard += 'b'; });
  auto& second = Receiver('c');
  EXPECT_EQ(Send("Go"), "");
  EXPECT_EQ(log.Count("GlobalMessageEventManager missing"), 1);
  Frames(1);
  // Hiding does not silence a receiver; only destroying it does.
  second.object.Hide();
  // Both handlers of the first receiver run, in the order they were added, before the second
  // receiver's.
  EXPECT_EQ(Send("Go"), "abc");
  EXPECT_EQ(Send("go"), "");
  first.object.Destroy();
  Frames(1);
  EXPECT_EQ(Send("Go"), "c");
  EXPECT_EQ(GlobalMessageEventManager::instance->receivers.size(), 1);
}

TEST_F(MessageBusTest, ASenderPublishesOnceThereIsAManager) {
  const GlobalMessageEventSender& sender = Object::Create("Button").Add<GlobalMessageEventSender>();
  Receiver('a');
  sender.GlobalMessage("Go");
  EXPECT_EQ(log.Count("'GlobalMessageEventManager' is missing"), 1);
  EXPECT_EQ(heard, "");
  Frames(1);
  sender.GlobalMessage("Go");
  EXPECT_EQ(heard, "a");
}

TEST_F(MessageBusTest, ASecondManagerGivesWayToTheFirst) {
  Receiver('a');
  Frames(1);
  // The reference turns empty once the surplus manager's object is destroyed, while the first
  // keeps its receivers.
  const Ref<Object> second = Object::Create("Second").Add<GlobalMessageEventManager>().object;
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Send("Go"), "a");
}

}  // namespace
}  // namespace velmarin

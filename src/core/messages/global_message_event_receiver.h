// An object's reactions to the message bus:
//
//   object.Add<GlobalMessageEventReceiver>().On(messages::kStartBattle, [&castle] { castle.StartBattle(); });
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/messages/messages.h"
#include "engine/scene/component.h"

namespace velmarin {

struct MessageEvent {
  std::string trigger;
  Action _event;
};

// It hears from its first frame until it is destroyed, also while it is hidden.
class GlobalMessageEventReceiver : public Component {
 public:
  std::vector<MessageEvent> MessageEvents;

  GlobalMessageEventReceiver& On(std::string_view trigger, Action reaction);
  // Runs every reaction to exactly that name, in the order they were added.
  void globalMessage(std::string_view trigger) const;

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace velmarin

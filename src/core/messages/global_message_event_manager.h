// The message bus: announces an event by name to whatever the scene has set up to react to it.
#pragma once

#include <string_view>
#include <vector>

#include "core/messages/messages.h"
#include "engine/scene/component.h"

namespace velmarin {

class GlobalMessageEventReceiver;

// The first receiver makes the manager, which then outlives every scene.
class GlobalMessageEventManager : public Component {
 public:
  static inline Ref<GlobalMessageEventManager> instance;

  // In the order they registered, which is the order they hear in.
  std::vector<Ref<GlobalMessageEventReceiver>> receivers;

  // Returns when every reaction has run.
  static void sendToReceivers(std::string_view message);
  static void registerMessageReceiver(GlobalMessageEventReceiver& recv);
  static void unregisterMessageReceiver(GlobalMessageEventReceiver& recv);

 private:
  void OnCreate() override;
};

// Lets a control or an animation publish a name.
class GlobalMessageEventSender : public Component {
 public:
  void GlobalMessage(std::string_view trigger) const;
};

}  // namespace velmarin

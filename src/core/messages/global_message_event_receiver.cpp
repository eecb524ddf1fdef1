/*
 * Holds names with their reactions, and runs those whose name equals the published one. It joins
 * the manager's list at its start and leaves it when destroyed.
 */
#include "core/messages/global_message_event_receiver.h"

#include <utility>

#include "core/messages/global_message_event_manager.h"
#include "engine/scene/object.h"

namespace velmarin {

GlobalMessageEventReceiver& GlobalMessageEventReceiver::On(std::string_view trigger, Action reaction) {
  MessageEvents.push_back({std::string(trigger), std::move(reaction)});
  return *this;
}

void GlobalMessageEventReceiver::globalMessage(std::string_view trigger) const {
  for (const MessageEvent& entry : MessageEvents) {
    // Two entries with one name both run; a name without an entry does nothing.
    if (entry.trigger == trigger) entry._event();
  }
}

void GlobalMessageEventReceiver::OnStart() {
  // The manager must exist before the registration below, which would otherwise be dropped
  // silently.
  if (!GlobalMessageEventManager::instance) {
    Object::Create("GlobalMessageEventManager").Add<GlobalMessageEventManager>();
  }
  GlobalMessageEventManager::registerMessageReceiver(*this);
}

void GlobalMessageEventReceiver::OnDestroy() { GlobalMessageEventManager::unregisterMessageReceiver(*this); }

}  // namespace velmarin

/*
 * Delivers a named message to the registered receivers in one pass, before the sender's call
 * returns. The static calls all work on the single instance and register or deliver nothing
 * without it, so it has to exist before a receiver registers.
 */
#include "core/messages/global_message_event_manager.h"

#include "core/messages/global_message_event_receiver.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace velmarin {

void GlobalMessageEventManager::OnCreate() {
  // A second manager removes its own object and leaves the first with its receivers.
  if (instance) return object.Destroy();
  instance = this;
  Scene::KeepAcrossScenes(object);
}

void GlobalMessageEventManager::sendToReceivers(std::string_view message) {
  if (!instance) {
    return Log::Info(
        "Warning: Use GlobalMessageEventManager missing. The creation should happen automatically if a "
        "receiver is present.");
  }
  // A copy, as a reaction may add or remove receivers.
  for (const auto& receiver : std::vector(instance->receivers)) {
    // A receiver that an earlier reaction destroyed is still in the copy, hence the check; one
    // added meanwhile hears only the next message.
    if (receiver) receiver->globalMessage(message);
  }
}

void GlobalMessageEventManager::registerMessageReceiver(GlobalMessageEventReceiver& recv) {
  if (instance) instance->receivers.push_back(recv);
}

void GlobalMessageEventManager::unregisterMessageReceiver(GlobalMessageEventReceiver& recv) {
  if (instance) std::erase(instance->receivers, Ref(recv));
}

void GlobalMessageEventSender::GlobalMessage(std::string_view trigger) const {
  if (!GlobalMessageEventManager::instance) {
    return Log::Info(
        "'GlobalMessageEventManager' is missing. This shouldn't happen, if one receiver was or is within the "
        "game.");
  }
  GlobalMessageEventManager::sendToReceivers(trigger);
}

}  // namespace velmarin

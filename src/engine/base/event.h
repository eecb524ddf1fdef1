// A list of listeners that one side raises and the other binds.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace velmarin {

// Listeners run in the order they were added. Adding and removing are safe from inside a listener; one
// added there first hears the next raise.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Listens for as long as `owner` exists.
  void Listen(const Trackable& owner, Listener listener) { Add(owner.Id(), std::move(listener)); }
  // Listens for as long as the event exists: for a listener that holds nothing shorter-lived.
  void Listen(Listener listener) { Add({}, std::move(listener)); }

  void Remove(const Trackable& owner) {
    for (auto& entry : entries_) entry->removed |= entry->owner == owner.Id();
  }
  void Clear() {
    for (auto& entry : entries_) entry->removed = true;
  }

  void Raise(Args... args) {
    ++raising_;
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (entries_[i]->IsLive()) entries_[i]->listener(args...);
    }
    --raising_;
  }

 private:
  struct Entry {
    Identity owner;
    Listener listener;
    bool removed = false;

    bool IsLive() const { return !removed && (owner == Identity{} || owner.Exists()); }
  };

  void Add(Identity owner, Listener listener) {
    if (raising_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->IsLive(); });
    entries_.push_back(std::make_unique<Entry>(Entry{owner, std::move(listener)}));
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  int raising_ = 0;
};

using Action = std::function<void()>;

}  // namespace velmarin

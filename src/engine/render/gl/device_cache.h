// The device's copies of lazy values, each kept for as long as any handle to its value is.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/lazy.h"

namespace velmarin::gl {

// `Copy` is constructed from a `const Value&`, and stays at one address.
template <class Value, class Copy>
class DeviceCache {
 public:
  Copy& Of(const Lazy<Value>& source) {
    // An entry's weak pointer keeps the address from being reused, so a key never names two values.
    auto found = entries_.find(source.Key());
    if (found == entries_.end()) found = entries_.try_emplace(source.Key(), source).first;
    return found->second.copy;
  }

  // Frees the copies whose values are gone.
  void Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    explicit Entry(const Lazy<Value>& value) : source(value.Watch()), copy(*value) {}

    std::weak_ptr<const void> source;
    Copy copy;
  };

  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace velmarin::gl

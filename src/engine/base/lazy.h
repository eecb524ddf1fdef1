// A shared, unchanging value that is made on first use: a mesh, a sound, a picture.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace velmarin {

// Cheap to copy, and copies share the one value. Naming a model or a sound in a template therefore costs
// nothing until it is drawn or played.
template <class T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(std::string name, std::function<T()> make)
      : state_(std::make_shared<State>(State{std::move(name), std::move(make)})) {}

  explicit operator bool() const { return state_ != nullptr; }
  const T& operator*() const {
    if (!state_->value) state_->value.emplace(std::exchange(state_->make, nullptr)());
    return *state_->value;
  }
  const T* operator->() const { return &**this; }
  const std::string& Name() const { return state_->name; }

  // For a cache of what a device holds: the address that all copies share, and whether any copy is left.
  const void* Key() const { return state_.get(); }
  std::weak_ptr<const void> Watch() const { return state_; }

  bool operator==(const Lazy&) const = default;

 private:
  struct State {
    std::string name;
    std::function<T()> make;
    std::optional<T> value;
  };

  std::shared_ptr<State> state_;
};

}  // namespace velmarin

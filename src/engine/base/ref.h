// Handles that turn empty when the thing they name is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace velmarin {

// Names one Trackable for the life of the process: a slot is reused, a slot with its generation never.
struct Identity {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool Exists() const;
  bool operator==(const Identity&) const = default;
};

// The base of everything that a Ref can name, or that can own a listener, a tween or a delayed call.
class Trackable {
 public:
  Trackable();
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable();

  Identity Id() const { return identity_; }

 private:
  Identity identity_;
};

[[noreturn]] void FailOnEmptyRef();

// What game code stores in place of a pointer. It tests false once its target has been destroyed, and it
// stays usable as a map key after that.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U& target) : target_(&target), identity_(target.Id()) {}
  template <std::derived_from<T> U>
  Ref(U* target) : target_(target), identity_(target ? target->Id() : Identity{}) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : target_(other.Get()), identity_(other.Id()) {}

  T* Get() const { return identity_.Exists() ? target_ : nullptr; }
  explicit operator bool() const { return identity_.Exists(); }
  T& operator*() const {
    if (!identity_.Exists()) FailOnEmptyRef();
    return *target_;
  }
  T* operator->() const { return &**this; }

  Identity Id() const { return identity_; }
  bool operator==(const Ref& other) const { return identity_ == other.identity_; }

 private:
  T* target_ = nullptr;
  Identity identity_;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace velmarin

template <class T>
struct std::hash<velmarin::Ref<T>> {
  std::size_t operator()(const velmarin::Ref<T>& ref) const { return ref.Id().slot; }
};

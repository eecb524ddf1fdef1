// Static state that belongs to one run of the game, so that a test can restart it within one process.
//
//   static inline int& humanMoodValue = PerRun<int>(50);
//
// The value is built when the App launches and destroyed when it ends; it must not be touched outside a
// run, nor by the constructor or destructor of another such value.
#pragma once

#include <functional>
#include <memory>

namespace velmarin {

class RunState {
 public:
  static void Enrol(std::function<void()> build, std::function<void()> destroy);
  static void BuildAll();
  static void DestroyAll();
};

template <class T, class... Args>
T& PerRun(Args... args) {
  struct Storage {
    Storage() {}
    ~Storage() {}
    union {
      T value;
    };
  };
  auto storage = std::make_shared<Storage>();
  RunState::Enrol([storage, args...] { std::construct_at(&storage->value, args...); },
                  [storage] { std::destroy_at(&storage->value); });
  return storage->value;
}

}  // namespace velmarin

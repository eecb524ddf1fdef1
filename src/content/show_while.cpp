/*
 * Hangs a watcher on the target's parent, not on the target, so that the test does not depend on
 * the target being shown.
 */
#include "content/show_while.h"

#include <utility>

#include "engine/scene/object.h"

namespace velmarin {
namespace {

class ConditionWatch final : public Component {
 public:
  ConditionWatch(Object& target, std::function<bool()> condition)
      : target_(target), condition_(std::move(condition)) {}

 private:
  void OnAfterFrame() override {
    // Once the reference is empty, the condition is not called either.
    if (target_) target_->SetShown(condition_());
  }

  Ref<Object> target_;
  std::function<bool()> condition_;
};

}  // namespace

void ShowWhile(Object& target, std::function<bool()> condition) {
  target.Parent()->Add<ConditionWatch>(target, std::move(condition));
}

}  // namespace velmarin

// A recipe for an object, from which any number of copies are made.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace velmarin {

// Cheap to copy. The builder is given a bare object named after the template, out of the world, and adds its
// components and children. It must change nothing else: it also builds the dormant instance.
class Template {
 public:
  using Builder = std::function<void(Object&)>;

  Template() = default;
  Template(std::string name, Builder build);

  explicit operator bool() const { return recipe_ != nullptr; }
  const std::string& Name() const;

  // A copy is placed before its components are created. It stays hidden if the builder hid it.
  Object& Instantiate(Ref<Object> parent = nullptr) const;
  Object& Instantiate(Ref<Object> parent, Vec3 position, Quat rotation = kNoRotation) const;
  // A copy whose components are not created until the caller shows it.
  Object& InstantiateHidden(Ref<Object> parent = nullptr) const;

  // A copy that is never in the world, for reading the template's values.
  Object& Dormant() const;

 private:
  struct Recipe;

  Object& Build() const;

  std::shared_ptr<Recipe> recipe_;
};

}  // namespace velmarin

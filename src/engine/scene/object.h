// A node of the scene: a name, a place in the world, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace velmarin {

// Making, hiding and destroying are safe from inside any callback. A reference to an object is good until the
// end of the frame; keep a Ref for longer.
class Object final : public Trackable {
 public:
  ~Object() override;

  std::string name;
  std::string tag = "Untagged";

  // Making and destroying. An object without a parent belongs to the current scene.
  static Object& Create(std::string name, Ref<Object> parent = nullptr);
  Object& AddChild(std::string name, Vec3 localPosition = kZero);
  // Takes effect at the end of the frame.
  void Destroy();
  void DestroyAfter(double gameSeconds);
  bool IsDoomed() const { return isDoomed_; }

  // Showing and hiding. An object is active when it and all its ancestors are shown.
  bool IsShown() const { return isShown_; }
  bool IsActive() const { return isActive_; }
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  Layer GetLayer() const { return layer_; }
  // For this object alone.
  void SetLayer(Layer layer);

  // The tree.
  enum class Keep { LocalPlace, WorldPlace };
  Object* Parent() const;
  void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPlace);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  // A copy, so that the loop over it may change the tree.
  std::vector<Object*> Children() const;
  void MoveToEnd();
  // Whether this is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;
  // By a path of names such as "Popup/Title". At ends the game when a template lacks what its code relies on.
  Object* Find(std::string_view path) const;
  Object& At(std::string_view path) const;
  std::string Path() const;

  // Components. On an active object, Add creates and enables the component before it returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    PrepareForComponent();
    return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) FailOnMissing(typeid(T).name());
    return *found;
  }
  template <class T>
  T& At(std::string_view path) const {
    return At(path).Require<T>();
  }
  // These search the object itself first, and hidden objects too.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : ComponentsInTree()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component& ComponentAt(int index) const { return *components_.at(index); }

  // The place relative to the parent.
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  // The place in the world.
  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  // Exact unless a turned object lies under an unevenly scaled one.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  // A zero direction leaves the rotation as it is.
  void SetForward(Vec3 direction, Vec3 up = kUp);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetForward(point - Position(), up); }
  // Turns about the object's own axes.
  void Turn(Vec3 eulerAngles) { SetLocalRotation(localRotation_ * Euler(eulerAngles)); }

  // Between the object's own frame and the world. Directions are not scaled.
  Vec3 PointToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  Vec3 PointToLocal(Vec3 worldPoint) const;
  Vec3 DirectionToWorld(Vec3 localDirection) const { return Rotation() * localDirection; }
  Vec3 DirectionToLocal(Vec3 worldDirection) const { return Inverse(Rotation()) * worldDirection; }

 private:
  friend class Component;
  friend class Scene;

  explicit Object(std::string name);

  void PrepareForComponent();
  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsInTree() const;
  [[noreturn]] void FailOnMissing(std::string_view what) const;
  std::unique_ptr<Object> Detach();
  void RefreshActive();
  void SpreadActive(bool active);
  void MarkMoved();
  void TellWatchers();
  void DestroyNow();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;
  mutable Mat4 worldMatrix_{1};
  mutable Quat worldRotation_ = kNoRotation;
  mutable bool isWorldStale_ = true;
  Layer layer_;
  bool isShown_ = true;
  bool isActive_ = false;
  bool isDoomed_ = false;
  bool hasWatchers_ = false;
};

}  // namespace velmarin

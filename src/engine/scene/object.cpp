/*
 * Keeps the tree of objects: who owns whom, what is active and where each object lies. A parent
 * owns its children and components, and parent_ is the plain pointer back. Activity is pushed down
 * the tree at once, while world transforms are only marked stale and worked out when next read.
 * Destroy merely queues the object; the scene later calls DestroyNow, which hides, retires and
 * frees it. The world and shelf roots have no parent, so methods that use parent_ unchecked, such
 * as Detach and SetPosition, are not for them.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_state.h"

namespace velmarin {
namespace {

// An axis that is scaled to nothing cannot be undone; it counts as unscaled.
Vec3 Unscale(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) v[axis] /= scale[axis];
  }
  return v;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) { ++sceneState.objectCount; }

// The pointer that Detach returns is dropped at once, so each subtree is destroyed before this
// object's own components.
Object::~Object() {
  // One by one, so that what is left stays sound while each destructor runs.
  while (!children_.empty()) children_.back()->Detach();
  while (!components_.empty()) {
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
  --sceneState.objectCount;
}

Object& Object::Create(std::string name, Ref<Object> parent) {
  return (parent ? *parent : *sceneState.world).AddChild(std::move(name));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
  // The constructor is private, so std::make_unique could not call it.
  Object& child = *children_.emplace_back(new Object(std::move(childName)));
  child.parent_ = this;
  child.localPosition_ = localPosition;
  // A plain copy is enough: the new child is shown and has no components to call back yet.
  child.isActive_ = isActive_;
  return child;
}

void Object::Destroy() {
  if (!std::exchange(isDoomed_, true)) sceneState.doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(double gameSeconds) {
  Scheduler::CallAfter(*this, Clock::Game, gameSeconds, [this] { Destroy(); });
}

// Hiding comes first, so that OnDisable runs while the tree is still whole. Retiring then runs
// OnDestroy, and the memory goes only when the pointer from Detach is dropped.
void Object::DestroyNow() {
  Hide();
  for (Component* component : ComponentsInTree()) {
    // An earlier callback may have rescued this one's object by giving it another parent.
    if (component->object.IsWithin(*this)) component->Retire();
  }
  Detach();
}

void Object::SetShown(bool shown) {
  if (std::exchange(isShown_, shown) != shown) RefreshActive();
}

void Object::RefreshActive() {
  const bool active = isShown_ && parent_->isActive_;
  if (active == isActive_) return;

  // The whole tree takes its new state before any callback runs. Each callback is then chosen by the state at
  // that moment, which makes it safe for one of them to show or hide something in turn.
  std::vector<Component*>& changing = sceneState.changing;
  // Indices, since a nested change may grow the shared vector and move its storage. It cuts the
  // vector back to its own start, so this range stays intact.
  const std::size_t begin = changing.size();
  SpreadActive(active);
  const std::size_t end = changing.size();
  // Two passes: on showing, the whole range is created before any of it is enabled; on hiding, all
  // its routines stop before SyncRunning calls OnDisable.
  for (std::size_t i = begin; i < end; ++i) {
    if (active) {
      changing[i]->CreateIfActive();
    } else {
      changing[i]->StopRoutines();
    }
  }
  for (std::size_t i = begin; i < end; ++i) changing[i]->SyncRunning();
  changing.resize(begin);
}

void Object::SpreadActive(bool active) {
  isActive_ = active;
  for (const auto& component : components_) sceneState.changing.push_back(component.get());
  for (const auto& child : children_) {
    // A child that is itself hidden is inactive already, with all below it, and stays so.
    if (child->isShown_) child->SpreadActive(active);
  }
}

void Object::SetLayer(Layer layer) {
  if (std::exchange(layer_, layer) != layer) TellWatchers();
}

// A top-level object reports null, because its real parent is a root, which has no parent of its
// own.
Object* Object::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Object::SetParent(Ref<Object> parent, Keep keep) {
  Object& newParent = parent ? *parent : *sceneState.world;
  if (&newParent == parent_) return;
  // Such a loop would cut the branch off from its root and leave it owning itself.
  if (newParent.IsWithin(*this)) Log::Fatal(fmt::format("\"{}\" cannot be put under itself", Path()));
  if (keep == Keep::WorldPlace) {
    // These read the place under the old parent, so they come before the move. A world scale of 2
    // under a new parent of scale 4 gives a local scale of 0.5.
    localScale_ = Unscale(WorldScale(), newParent.WorldScale());
    localPosition_ = newParent.PointToLocal(Position());
    localRotation_ = glm::normalize(Inverse(newParent.Rotation()) * Rotation());
  }
  // Detach looks in the old parent's list, so parent_ may change only afterwards.
  newParent.children_.push_back(Detach());
  parent_ = &newParent;
  MarkMoved();
  RefreshActive();
}

// Leaves parent_ as it was, which MoveToEnd relies on. The search runs from the back, where the
// destructor takes its children.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                  [this](const auto& other) { return other.get() == this; });
  std::unique_ptr<Object> self = std::move(*place);
  // A reverse iterator's base lies one past its element. For the last of three, next(place).base()
  // is begin + 2, the element itself.
  siblings.erase(std::next(place).base());
  return self;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

void Object::MoveToEnd() {
  std::unique_ptr<Object> self = Detach();
  parent_->children_.push_back(std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// For "Popup/Title" it finds the child "Popup" and asks that for "Title". The first child with a
// matching name decides; a later one of the same name is not tried.
Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Object& Object::At(std::string_view path) const {
  Object* found = Find(path);
  if (!found) FailOnMissing(path);
  return *found;
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void Object::FailOnMissing(std::string_view what) const {
  Log::Fatal(fmt::format("\"{}\" has no \"{}\"", Path(), what));
}

// Add calls this just before the constructor runs, which takes its object from here to bind the
// reference.
void Object::PrepareForComponent() { sceneState.objectOfNewComponent = this; }

// The component is stored before its callbacks run, so they can find it with Get. On an inactive
// object both calls do nothing, and RefreshActive makes up for them later.
Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.CreateIfActive();
  added.SyncRunning();
  return added;
}

std::vector<Component*> Object::ComponentsInTree() const {
  std::vector<Component*> all;
  const auto collect = [&all](const Object& object, const auto& recurse) -> void {
    for (const auto& component : object.components_) all.push_back(component.get());
    for (const auto& child : object.children_) recurse(*child, recurse);
  };
  collect(*this, collect);
  return all;
}

Object& Object::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkMoved();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkMoved();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkMoved();
  return *this;
}

// Everything below a stale object is stale too, so the walk can stop there.
void Object::MarkMoved() {
  if (std::exchange(isWorldStale_, true)) return;
  TellWatchers();
  for (const auto& child : children_) child->MarkMoved();
}

void Object::TellWatchers() {
  if (!hasWatchers_) return;
  for (const auto& component : components_) {
    if (component->watchesPlacement_) component->OnPlacementChanged();
  }
}

const Mat4& Object::WorldMatrix() const {
  // The parent is brought up to date first, so its worldRotation_ can be read directly below, and
  // no fresh object is left under a stale one. A root keeps its identity matrix.
  if (isWorldStale_ && parent_) {
    worldMatrix_ = parent_->WorldMatrix() * Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = parent_->worldRotation_ * localRotation_;
  }
  isWorldStale_ = false;
  return worldMatrix_;
}

Quat Object::Rotation() const {
  WorldMatrix();
  return worldRotation_;
}

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : kOne; }

Object& Object::SetPosition(Vec3 position) { return SetLocalPosition(parent_->PointToLocal(position)); }

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(Inverse(parent_->Rotation()) * rotation);
}

void Object::SetForward(Vec3 direction, Vec3 up) {
  if (Normalize(direction) != kZero) SetRotation(LookRotation(direction, up));
}

// Undoes position, rotation and scale level by level from the root down. With position 10, scale 2
// and no turn, 14 becomes (14 - 10) / 2 = 2. No matrix is inverted, so a flattened axis does not
// spoil the result.
Vec3 Object::PointToLocal(Vec3 worldPoint) const {
  if (!parent_) return worldPoint;
  return Unscale(Inverse(localRotation_) * (parent_->PointToLocal(worldPoint) - localPosition_), localScale_);
}

}  // namespace velmarin

/*
 * Makes objects from a shared recipe of a name and a builder. Each copy is built on the scene's
 * shelf, then placed or hidden, and moved under its parent last. A recipe also has at most one
 * live dormant copy, which stays on the shelf and is listed so that it can be destroyed after its
 * recipe.
 */
#include "engine/assets/template.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/scene.h"

namespace velmarin {
namespace {

// The weak pointer lets the recipe die with its last template; its expiry marks the copy as an
// orphan.
struct ShelvedCopy {
  std::weak_ptr<const void> recipe;
  Ref<Object> object;
};

std::vector<ShelvedCopy>& shelvedCopies = PerRun<std::vector<ShelvedCopy>>();

// Templates are also made on the fly, as an island's trees are, and their dormant copies must not pile up.
void DestroyOrphans() {
  std::erase_if(shelvedCopies, [](const ShelvedCopy& copy) {
    if (!copy.recipe.expired()) return false;
    if (copy.object) copy.object->Destroy();
    return true;
  });
}

}  // namespace

struct Template::Recipe {
  std::string name;
  Builder build;
  Ref<Object> dormant;
};

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Template::Name() const { return recipe_->name; }

Object& Template::Build() const {
  if (!recipe_) Log::Fatal("a template was used that was never set");
  Object& object = Scene::Shelf().AddChild(recipe_->name);
  recipe_->build(object);
  return object;
}

Object& Template::Instantiate(Ref<Object> parent) const {
  Object& object = Build();
  object.SetParent(parent, Object::Keep::LocalPlace);
  return object;
}

Object& Template::Instantiate(Ref<Object> parent, Vec3 position, Quat rotation) const {
  Object& object = Build();
  // The wanted place is in world terms, but SetParent keeps the local one. Under an unrotated,
  // unscaled parent at x = 10, a position of x = 12 becomes a local 2.
  object.SetLocalPosition(parent ? parent->PointToLocal(position) : position);
  object.SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
  object.SetParent(parent, Object::Keep::LocalPlace);
  return object;
}

Object& Template::InstantiateHidden(Ref<Object> parent) const {
  Object& object = Build();
  // Must come before SetParent, which would otherwise bring a visible object into the world and
  // create its components.
  object.Hide();
  object.SetParent(parent, Object::Keep::LocalPlace);
  return object;
}

Object& Template::Dormant() const {
  // Also builds again if the dormant copy has been destroyed since. An unset template goes in here
  // too, so that Build reports it.
  if (!recipe_ || !recipe_->dormant) {
    Object& dormant = Build();
    recipe_->dormant = dormant;
    DestroyOrphans();
    shelvedCopies.push_back({recipe_, dormant});
  }
  return *recipe_->dormant;
}

}  // namespace velmarin

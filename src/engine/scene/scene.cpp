/*
 * Runs the scene's share of each frame and swaps one scene for the next, working on sceneState.
 * Open has to come first, as it builds the roots that the rest relies on. Waiting components are
 * started before either step list is walked. Switches and destructions asked for in callbacks are
 * only noted, and happen when SwitchIfAsked and DestroyDoomed are called.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/scene/scene_state.h"

namespace velmarin {

const std::string& Scene::Name() { return sceneState.name; }

void Scene::Activate(std::string name) { sceneState.nextName = std::move(name); }

void Scene::KeepAcrossScenes(Object& object) {
  // A switch spares only direct children of the world, so a kept object has to be one.
  object.SetParent(nullptr);
  sceneState.keptAcrossScenes.emplace_back(object);
}

Component& Scene::Keeper() { return *sceneState.keeper; }

void Scene::ForEachActive(const std::function<void(Object&)>& visit) {
  const auto walk = [&visit](const Object& parent, const auto& recurse) -> void {
    for (const auto& child : parent.children_) {
      if (!child->IsActive()) continue;
      visit(*child);
      recurse(*child, recurse);
    }
  };
  walk(*sceneState.world, walk);
}

Object* Scene::FindWithTag(std::string_view tag) {
  Object* found = nullptr;
  ForEachActive([&](Object& object) {
    if (!found && object.tag == tag) found = &object;
  });
  return found;
}

int Scene::ObjectCount() { return sceneState.objectCount; }

Object& Scene::Shelf() { return *sceneState.shelf; }

void Scene::Open() {
  sceneState.world.reset(new Object("World"));
  // Set directly, as RefreshActive needs a parent. The keeper made below is active only because of
  // this; the shelf keeps its default and stays inactive.
  sceneState.world->isActive_ = true;
  sceneState.shelf.reset(new Object("Shelf"));
  Object& keeper = Object::Create("Keeper");
  KeepAcrossScenes(keeper);
  sceneState.keeper = keeper.Add<Component>();
}

void Scene::SwitchIfAsked() {
  if (!sceneState.nextName) return;
  const std::string name = *std::exchange(sceneState.nextName, std::nullopt);
  const Asset<Template> scene = Assets::Load<Template>(name);
  // A scene that fails to load leaves the current one running, and the request, already cleared,
  // is not tried again.
  if (!scene) return;

  const auto& kept = sceneState.keptAcrossScenes;
  for (Object* object : sceneState.world->Children()) {
    if (std::find(kept.begin(), kept.end(), Ref(object)) == kept.end()) object->Destroy();
  }
  // The old objects go before the name changes, so their OnDestroy still sees the old scene's
  // name.
  DestroyDoomed();
  sceneState.name = name;
  scene->Instantiate();
}

void Scene::StartNewComponents() {
  // OnStart may add components that join this roster, so it is walked until none is waiting.
  while (sceneState.starting.Size() > 0) {
    sceneState.starting.ForEach([](Component& component) { component.RunStart(); });
  }
}

void Scene::StepFrame() {
  StartNewComponents();
  sceneState.stepping.ForEach([](Component& component) { component.OnFrame(); });
}

void Scene::StepAfterFrame() {
  StartNewComponents();
  sceneState.afterStepping.ForEach([](Component& component) { component.OnAfterFrame(); });
}

void Scene::DestroyDoomed() {
  // Callbacks may doom more, so the lists are walked by index until neither grows.
  auto& components = sceneState.doomedComponents;
  auto& objects = sceneState.doomedObjects;
  for (std::size_t nextComponent = 0, nextObject = 0;;) {
    // Components go first at each turn, so one that an object's callbacks doom is removed before
    // the next object.
    if (nextComponent < components.size()) {
      Component* component = components[nextComponent++].Get();
      // It may have gone already, along with its object.
      if (!component) continue;
      component->Retire();
      // Searched for only after Retire, whose callbacks may have changed the list.
      auto& siblings = component->object.components_;
      const auto place = std::find_if(siblings.begin(), siblings.end(),
                                      [component](const auto& other) { return other.get() == component; });
      const std::unique_ptr<Component> removed = std::move(*place);
      siblings.erase(place);
    } else if (nextObject < objects.size()) {
      if (Object* object = objects[nextObject++].Get()) object->DestroyNow();
    } else {
      break;
    }
  }
  components.clear();
  objects.clear();
}

void Scene::Close() {
  sceneState.world.reset();
  sceneState.shelf.reset();
}

SceneLoad::SceneLoad(std::string name) : name_(std::move(name)), firstFrame_(Time::FrameCount()) {}

// A scene is code, so there is nothing to read: like any other load, it is ready in the next frame.
float SceneLoad::Progress() const { return Time::FrameCount() > firstFrame_ ? kHeldProgress : 0; }

void SceneLoad::AllowActivation() const { Scene::Activate(name_); }

}  // namespace velmarin

// The objects that are in the world now, and the change from one scene to the next.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace velmarin {

// A scene is a template in the asset store, registered under the scene's name.
class Scene {
 public:
  static const std::string& Name();
  // At the start of the next frame, destroys the current scene's objects and builds those of `name`.
  static void Activate(std::string name);
  // Lets a top-level object outlive its scene.
  static void KeepAcrossScenes(Object& object);
  // A component that lasts for the whole run, to own the routines and listeners of static classes.
  static Component& Keeper();

  // Visits every active object, parents first. The visit must not change the tree.
  static void ForEachActive(const std::function<void(Object&)>& visit);
  static Object* FindWithTag(std::string_view tag);
  static int ObjectCount();

  // Where templates keep their dormant instances: nothing under it is ever active.
  static Object& Shelf();

  // For the App, in the order of a run.
  static void Open();
  static void SwitchIfAsked();
  static void StartNewComponents();
  static void StepFrame();
  static void StepAfterFrame();
  static void DestroyDoomed();
  // Frees every object without calling it back.
  static void Close();
};

// A scene that is fetched while another runs, and held back until it is allowed to take over.
class SceneLoad {
 public:
  static constexpr float kHeldProgress = 0.9f;

  explicit SceneLoad(std::string name);

  // Reaches kHeldProgress when only the activation is left.
  float Progress() const;
  void AllowActivation() const;

 private:
  std::string name_;
  int firstFrame_;
};

}  // namespace velmarin

// What objects, components and the scene share. Private to this folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/base/roster.h"
#include "engine/scene/object.h"

namespace velmarin {

struct SceneState {
  // The unseen parents of the top-level objects and of the templates' dormant instances.
  std::unique_ptr<Object> world;
  std::unique_ptr<Object> shelf;
  Ref<Component> keeper;
  std::vector<Ref<Object>> keptAcrossScenes;
  std::string name;
  std::optional<std::string> nextName;

  Roster<Component> starting;
  Roster<Component> stepping;
  Roster<Component> afterStepping;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;

  // The components whose callbacks are about to run. Nested changes stack their own on top.
  std::vector<Component*> changing;
  Object* objectOfNewComponent = nullptr;
  int objectCount = 0;
};

inline SceneState& sceneState = PerRun<SceneState>();

}  // namespace velmarin

/*
 * Shows, hides and destroys scene objects, at once or after a delay. Delayed work is queued on the
 * scene's keeper, not on the calling object.
 */
#include "core/game_tools.h"
#include "engine/assets/packaged_files.h"
#include "engine/scene/scene.h"

namespace velmarin {

void GameTools::SetObjActive(Ref<Object> obj, bool active) {
  if (obj) obj->SetShown(active);
}

void GameTools::SetObjActive(Ref<Component> com, bool active) {
  if (!com) return Log::Info("Obj is null");
  com->object.SetShown(active);
}

void GameTools::ClearChildren(Object& root, Ref<Object> except) {
  for (Object* child : root.Children()) {
    // An empty `except` matches no child, so all of them are destroyed.
    if (child != except.Get()) child->Destroy();
  }
}

void GameTools::DestroyDelay(Ref<Object> obj, float delayTime, Action onDestroy) {
  Scene::Keeper().After(delayTime, [obj, onDestroy = std::move(onDestroy)] {
    // The object may already be gone after the wait; `onDestroy` runs either way.
    if (obj) obj->Destroy();
    if (onDestroy) onDestroy();
  });
}

void GameTools::ReleaseHandleDelay(AssetHandle handle, float delayTime) {
  Scene::Keeper().After(delayTime, [handle = std::move(handle)] { handle.Release(); });
}

std::string GameTools::StreamFilePath() { return PackagedFiles::Location(); }

}  // namespace velmarin

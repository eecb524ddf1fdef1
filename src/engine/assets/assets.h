// The asset store: templates, tables, icons and sounds, addressed by key and label.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/template.h"

namespace velmarin {

// One load of an asset. Copies share the load, which ends with Release or with the last of them.
class AssetHandle {
 public:
  AssetHandle() = default;

  explicit operator bool() const { return Value() != nullptr; }
  void Release() const;
  // Lets the load last exactly as long as `object`.
  void ReleaseWith(Object& object) const;

 protected:
  const void* Value() const;
  const void* KeepValue() const;

 private:
  friend class Assets;
  struct Load;

  std::shared_ptr<Load> load_;
};

template <class T>
class Asset : public AssetHandle {
 public:
  Asset() = default;
  explicit Asset(AssetHandle handle) : AssetHandle(std::move(handle)) {}

  const T& operator*() const { return *operator->(); }
  const T* operator->() const { return static_cast<const T*>(Value()); }
  // Keeps the asset for the rest of the run; it no longer counts as waiting for a release.
  const T* Keep() const { return static_cast<const T*>(KeepValue()); }
};

// An unknown key is logged with its name and gives an empty handle.
class Assets {
 public:
  // `make` runs at the first load.
  template <class T>
  static void Register(std::string key, std::function<T()> make, std::string label = {}) {
    Add(std::move(key), std::move(label), typeid(T),
        [make = std::move(make)] { return std::make_shared<const T>(make()); });
  }
  // The template is named after the last step of its key.
  static void RegisterTemplate(std::string key, Template::Builder build, std::string label = {});

  template <class T>
  static Asset<T> Load(std::string_view key) {
    return Asset<T>(Open(key, typeid(T)));
  }
  // Completes in a later frame, also while paused. It is dropped if the asker is gone or the key is unknown.
  template <class T>
  static void LoadAsync(const Trackable& asker, std::string key, std::function<void(Asset<T>)> onLoaded) {
    Later(asker, [key = std::move(key), onLoaded = std::move(onLoaded)] {
      if (const Asset<T> asset = Load<T>(key)) onLoaded(asset);
    });
  }

  // Loads a template and makes a copy that holds the load until it is destroyed.
  static Object* Spawn(std::string_view key, Ref<Object> parent = nullptr);
  static Object* Spawn(std::string_view key, Ref<Object> parent, Vec3 position, Quat rotation = kNoRotation);
  // The same in a later frame, under `parent`; dropped if that is gone by then.
  static void SpawnAsync(std::string key, Object& parent, std::function<void(Object&)> onSpawned = {});
  static void SpawnAsync(std::string key, Object& parent, Vec3 position,
                         std::function<void(Object&)> onSpawned = {});

  static bool Has(std::string_view key);
  // Keys are listed in the order they were registered.
  static std::vector<std::string> KeysWithLabel(std::string_view label);
  template <class T>
  static std::vector<std::string> KeysOf() {
    return KeysOfType(typeid(T));
  }
  // How many loads of each key are neither released nor kept: a number that only grows is a leak.
  static std::map<std::string, int> OpenLoads();

  // For the App.
  static void CompleteLoads();

 private:
  static void Add(std::string key, std::string label, std::type_index type,
                  std::function<std::shared_ptr<const void>()> make);
  static AssetHandle Open(std::string_view key, std::type_index type);
  static void Later(const Trackable& asker, Action complete);
  static std::vector<std::string> KeysOfType(std::type_index type);
};

}  // namespace velmarin

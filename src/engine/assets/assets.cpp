/*
 * Keeps registered assets by key, makes each value at its first load and counts the loads that are
 * still open. Add files an entry, and Open finds it, fills in its value if needed and returns a
 * handle that accounts for one load. Spawning loads a template, instantiates it and ties the load
 * to the new object. Deferred requests wait in a list until CompleteLoads runs them.
 */
#include "engine/assets/assets.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace velmarin {
namespace {

// The value is empty until the first Open and then stays: closing loads lowers openLoads but frees
// nothing.
struct Entry {
  std::string key;
  std::string label;
  std::type_index type;
  std::function<std::shared_ptr<const void>()> make;
  std::shared_ptr<const void> value;
  int openLoads = 0;
};

struct PendingLoad {
  Identity asker;
  Action complete;
};

// The list keeps the order of registration and the map finds a key; both point to the same
// entries. std::less<> lets the map be searched with a string_view without building a string.
struct Store {
  std::vector<std::shared_ptr<Entry>> entries;
  std::map<std::string, std::shared_ptr<Entry>, std::less<>> byKey;
  std::vector<PendingLoad> pending;
};

Store& store = PerRun<Store>();

// Releases explicitly, because other copies of the handle may outlive the object and would
// otherwise keep the shared load open.
class LoadHolder final : public Component {
 public:
  explicit LoadHolder(AssetHandle handle) : handle_(std::move(handle)) {}
  ~LoadHolder() override { handle_.Release(); }

 private:
  AssetHandle handle_;
};

std::vector<std::string> KeysWhere(const std::function<bool(const Entry&)>& matches) {
  std::vector<std::string> keys;
  for (const auto& entry : store.entries) {
    if (matches(*entry)) keys.push_back(entry->key);
  }
  return keys;
}

// The local handle goes away on return, but the copy inside the LoadHolder keeps the load open. An
// unknown key gives null.
template <class... Place>
Object* SpawnHoldingLoad(std::string_view key, const Place&... place) {
  const Asset<Template> asset = Assets::Load<Template>(key);
  if (!asset) return nullptr;
  Object& object = asset->Instantiate(place...);
  asset.ReleaseWith(object);
  return &object;
}

}  // namespace

struct AssetHandle::Load {
  std::shared_ptr<Entry> entry;
  bool isOpen = true;

  ~Load() { Close(); }
  void Close() {
    // The exchange makes closing count once: a Release followed by the destructor lowers openLoads
    // by one, not two.
    if (std::exchange(isOpen, false)) --entry->openLoads;
  }
};

// Const because it changes the shared Load, not the handle. All copies of the handle become empty
// together.
void AssetHandle::Release() const {
  if (!load_) return;
  load_->Close();
  load_->entry.reset();
}

void AssetHandle::ReleaseWith(Object& object) const { object.Add<LoadHolder>(*this); }

const void* AssetHandle::Value() const { return load_ && load_->entry ? load_->entry->value.get() : nullptr; }

// Closes the load but leaves its entry in place, so the value can still be read while OpenLoads no
// longer counts it.
const void* AssetHandle::KeepValue() const {
  if (load_) load_->Close();
  return Value();
}

void Assets::RegisterTemplate(std::string key, Template::Builder build, std::string label) {
  // "trees/oak" gives "oak". Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the
  // whole key is the name.
  const Template recipe(key.substr(key.rfind('/') + 1), std::move(build));
  Register<Template>(
      std::move(key), [recipe] { return recipe; }, std::move(label));
}

Object* Assets::Spawn(std::string_view key, Ref<Object> parent) { return SpawnHoldingLoad(key, parent); }

Object* Assets::Spawn(std::string_view key, Ref<Object> parent, Vec3 position, Quat rotation) {
  return SpawnHoldingLoad(key, parent, position, rotation);
}

void Assets::SpawnAsync(std::string key, Object& parent, std::function<void(Object&)> onSpawned) {
  // The captured reference to the parent relies on CompleteLoads, which runs this only if the
  // asker, here the parent itself, still exists.
  Later(parent, [key = std::move(key), &parent, onSpawned = std::move(onSpawned)] {
    if (Object* object = Spawn(key, parent); object && onSpawned) onSpawned(*object);
  });
}

void Assets::SpawnAsync(std::string key, Object& parent, Vec3 position,
                        std::function<void(Object&)> onSpawned) {
  Later(parent, [key = std::move(key), &parent, position, onSpawned = std::move(onSpawned)] {
    if (Object* object = Spawn(key, parent, position); object && onSpawned) onSpawned(*object);
  });
}

bool Assets::Has(std::string_view key) { return store.byKey.contains(key); }

std::vector<std::string> Assets::KeysWithLabel(std::string_view label) {
  return KeysWhere([label](const Entry& entry) { return entry.label == label; });
}

std::vector<std::string> Assets::KeysOfType(std::type_index type) {
  return KeysWhere([type](const Entry& entry) { return entry.type == type; });
}

std::map<std::string, int> Assets::OpenLoads() {
  std::map<std::string, int> open;
  for (const auto& entry : store.entries) {
    if (entry->openLoads > 0) open[entry->key] = entry->openLoads;
  }
  return open;
}

void Assets::CompleteLoads() {
  // The list is taken out first, so a request made by a callback lands in the new list and waits
  // for the next call instead of changing the one being walked.
  for (const PendingLoad& load : std::exchange(store.pending, {})) {
    // Asked just before each call, since an earlier callback may have destroyed this asker.
    if (load.asker.Exists()) load.complete();
  }
}

void Assets::Add(std::string key, std::string label, std::type_index type,
                 std::function<std::shared_ptr<const void>()> make) {
  if (Has(key)) Log::Fatal(fmt::format("the asset key \"{}\" is registered twice", key));
  store.entries.push_back(std::make_shared<Entry>(Entry{key, std::move(label), type, std::move(make)}));
  store.byKey.emplace(std::move(key), store.entries.back());
}

AssetHandle Assets::Open(std::string_view key, std::type_index type) {
  const auto found = store.byKey.find(key);
  // A wrong type counts as not found. Values are held as void pointers and Asset casts them back
  // unchecked, so this comparison is what keeps the cast valid.
  if (found == store.byKey.end() || found->second->type != type) {
    Log::Error("no asset of the wanted kind has the key \"{}\"", key);
    return {};
  }
  Entry& entry = *found->second;
  if (!entry.value) entry.value = entry.make();
  ++entry.openLoads;
  AssetHandle handle;
  handle.load_ = std::make_shared<AssetHandle::Load>();
  handle.load_->entry = found->second;
  return handle;
}

void Assets::Later(const Trackable& asker, Action complete) {
  store.pending.push_back({asker.Id(), std::move(complete)});
}

}  // namespace velmarin

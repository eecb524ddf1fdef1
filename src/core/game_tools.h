// The toolbox that the whole game shares. Each family of operations has its own file in core/tools.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/result.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/time/date_time.h"

namespace velmarin {

class PointerHandler;

class GameTools {
 public:
  // The game stands still while any id is held. An id that was given twice needs two resumes.
  static inline auto& PauseId = PerRun<std::vector<std::string>>();
  static void GamePause(std::string_view pauseId);
  static void GameResume(std::string_view pauseId);
  static bool IsPause() { return !PauseId.empty(); }

  // Objects. One that is missing is left alone.
  static void SetObjActive(Ref<Object> obj, bool active);
  static void SetObjActive(Ref<Component> com, bool active);
  static void ClearChildren(Object& root, Ref<Object> except = nullptr);
  // Waits in game time. The callback runs even if the object has gone by then.
  static void DestroyDelay(Ref<Object> obj, float delayTime, Action onDestroy = {});

  // Every text that the player sees passes through here.
  static std::string GetTranslation(std::string_view text) { return std::string(text); }
  // 999, 1.25K, 2.5M, 1B: with up to `numberCount` decimals.
  static std::string GetShortNumber(double num, int numberCount = 2);
  // "hh:mm:ss" or "mm:ss", whose first field counts every hour or minute of the span. The sign is not shown.
  static std::string TimeSpanToString(TimeSpan timeSpan, bool isHour);
  // Such as 20260302.
  static int GetDateTimeToday();
  // What stands between the first `startstr` and the next `endstr`; empty if either is missing.
  static std::string MidStrEx(std::string_view source, std::string_view startstr, std::string_view endstr);
  // Turns punctuation into blanks and Latin letters into capitals.
  static std::string RemoveSpecialCharacter(std::string_view hexData);
  // One or more Latin letters, digits, underscores and common Chinese characters.
  static bool IsPlayerNameLegal(std::string_view playerNameInput);

  // Physics queries, with up to 100 results. Each kind has one buffer, which its next query overwrites.
  static std::span<Collider*> OverlapSphereNonAlloc(Vec3 position, float radius,
                                                    LayerMask layerMask = LayerMask::All(),
                                                    Triggers triggers = Triggers::Include);
  static std::span<RayHit> RaycastNonAlloc(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layerMask = LayerMask::All(),
                                           Triggers triggers = Triggers::Include);
  static std::span<RayHit> SphereCastNonAlloc(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              LayerMask layerMask = LayerMask::All(),
                                              Triggers triggers = Triggers::Include);

  // Where the main camera shows a point, with z set to 0.
  static Vec3 UiWorldToScreenPoint(Vec3 worldPoint);
  // Whether a touch that began in this frame landed on the interface.
  static bool IsPointerOverUI(std::optional<Layer> ignoreLayer = std::nullopt);
  // Makes an interface object report presses and drags: `AddTrigger(area).onDrag.Listen(...)`.
  static PointerHandler& AddTrigger(Object& obj);

  // Points on the ground plane.
  static Vec3 RandomInsideCircle(float radius);
  static Vec3 RandomOnCircle(float radius);
  // Heights are ignored. Fewer than three points enclose nothing.
  static bool IsPointInBorder(std::span<const Vec3> borderPoints, Vec3 point);

  // These keep the asset for the rest of the run; Assets::Load gives one that can be released. An unknown key
  // is logged and gives null.
  template <class T>
  static const T* LoadAssetByKey(std::string_view name) {
    return Assets::Load<T>(name).Keep();
  }
  template <class T>
  static std::vector<const T*> LoadAssetsByLabel(std::string_view label,
                                                 const std::function<void(const T&)>& callBack = {}) {
    std::vector<const T*> assets;
    for (const std::string& key : Assets::KeysWithLabel(label)) {
      const T* asset = LoadAssetByKey<T>(key);
      if (!asset) continue;
      if (callBack) callBack(*asset);
      assets.push_back(asset);
    }
    return assets;
  }
  // Waits in game time.
  static void ReleaseHandleDelay(AssetHandle handle, float delayTime);
  // What the address of a packaged file starts with.
  static std::string StreamFilePath();

  // Shuffles in place, all of it or the positions from `startIndex` to `endIndex` inclusive. It reseeds the
  // shared generator from the clock.
  template <class List>
  static void DisruptList(List&& list, int startIndex = 0, int endIndex = kToTheEnd) {
    const int last = std::min(endIndex, static_cast<int>(std::ssize(list)) - 1);
    if (startIndex < 0 || startIndex >= last) return;
    ReseedForShuffle();
    for (int i = startIndex; i <= last; ++i) std::swap(list[i], list[Random().Range(startIndex, last + 1)]);
  }
  template <class Array>
  static void DisruptArray(Array&& array, int startIndex = 0, int endIndex = kToTheEnd) {
    DisruptList(array, startIndex, endIndex);
  }
  // Sorts the ranks in `indexs`, and `list` along with them. Equal ranks keep their order.
  template <class T>
  static void SortList(std::vector<int>& indexs, std::vector<T>& list) {
    if (indexs.size() != list.size()) return Log::Error("排序错误");
    for (std::size_t next = 1; next < list.size(); ++next) {
      for (std::size_t i = next; i > 0 && indexs[i] < indexs[i - 1]; --i) {
        std::swap(indexs[i], indexs[i - 1]);
        std::swap(list[i], list[i - 1]);
      }
    }
  }
  template <class T>
  static std::vector<T>& ClearListNullItem(std::vector<T>& list) {
    std::erase_if(list, [](const T& item) { return !item; });
    return list;
  }
  // The key's value, or `defaultValue` without adding the key.
  template <class Map>
  static Map::mapped_type TryGetValue(const Map& dic, const Map::key_type& key,
                                      Map::mapped_type defaultValue = {}) {
    const auto found = dic.find(key);
    return found == dic.end() ? defaultValue : found->second;
  }
  template <class Map>
  static Map& AddOrReplace(Map& dic, const Map::key_type& key, Map::mapped_type value) {
    dic.insert_or_assign(key, std::move(value));
    return dic;
  }
  template <class T>
  static T DeepCloneObject(const T& t) {
    return t;
  }
  template <class T>
  static std::vector<T> DeepCloneList(const std::vector<T>& tList) {
    return tList;
  }

  // The device.
  static void CopyString(std::string_view str);
  // Opens only http and https addresses; any other is logged and refused.
  static void OpenURL(std::string_view url);
  // Mails the game's makers. It blocks until the server has answered or the time limit is up; a failure is
  // the caller's to log.
  static Result<> SendEmail(std::string title, std::string text);

 private:
  static constexpr int kToTheEnd = std::numeric_limits<int>::max();

  static void ReseedForShuffle();
};

}  // namespace velmarin

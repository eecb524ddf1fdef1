// The half of ResourceEconomy that the player sees: the bar, the icons that float and fly, and descriptions.
#include <utility>

#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/play_sound.h"
#include "core/pools/object_pool_manager.h"
#include "core/pools/pool_object_control.h"
#include "engine/animation/animator.h"
#include "engine/app/app.h"
#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/description_popup.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// Where a floating icon starts, from its point in the world, in shares of the screen.
constexpr Vec2 kFloatOffsetMin{-0.1f, 0.05f};
// On a screen of 1000 by 2000, the icon starts between 100 left and 50 right of the point, and 100
// to 200 along y.
constexpr Vec2 kFloatOffsetMax{0.05f, 0.1f};

UiRect& RectOf(const Object& object) { return object.Require<UiRect>(); }

// Popup has to offer an Init that takes the kind and its text. Both an empty text and a failed
// spawn end without a popup.
template <class Popup, class Kind>
void Describe(std::string_view key, Kind kind, const std::string& des) {
  if (des.empty()) return;
  if (Object* popup = Assets::Spawn(key, Ui().tipsRoot)) popup->Require<Popup>().Init(kind, des);
}

}  // namespace

Routine ResourceEconomy::SetNextAddResUi() {
  co_await NextFrame();
  // The map is swapped for an empty one before the loop, so a change made from here on starts a
  // new routine and is not lost. The count is the stock as it stands now; the change is the sum
  // gathered in the map.
  for (const auto [type, change] : std::exchange(nextUiAddItemsDic_, {})) {
    Ui().GameResources->SetResourceUiCount(type, GetReourceCount(type));
    Ui().GameResources->SetResourceUiAddCount(type, change);
  }
}

// AddGameResource keeps the stock at 0 or more, so a least stock of 0 lets in the kinds that the
// player has none of.
void ResourceEconomy::InitResourcesPanel() { ShowCounters(0); }

void ResourceEconomy::RefreshResourcesPanel() { ShowCounters(1); }

void ResourceEconomy::ShowCounters(int leastStock) {
  std::vector<ResourcesType> kinds;
  std::vector<int> ranks;
  for (const auto& [type, look] : GameControl::resourcesImageConfigs.configDic) {
    if (type == ResourcesType::LevelUpPoint || GetReourceCount(type) < leastStock) continue;
    kinds.push_back(type);
    ranks.push_back(ResourcesTypeSort::GetSortIndex(type));
  }
  // Both lists were filled in step, so the ranks can serve as the keys that put the kinds in
  // order.
  GameTools::SortList(ranks, kinds);
  for (const ResourcesType type : kinds) Ui().GameResources->SetResourceUiCount(type, GetReourceCount(type));
}

void ResourceEconomy::OpenGamePanel() {
  if (const Object& bar = Ui().GameResources->object; bar.ChildCount() > 0) bar.Child(0).Show();
}

void ResourceEconomy::SetResourceUiImage(ResourcesType resourceType, Vec3 worldPosition, int count) {
  const ResourceImageConfigItem& look = GameControl::ResourceLook(resourceType);
  const Vec2 offset{Random().Range(kFloatOffsetMin.x, kFloatOffsetMax.x),
                    Random().Range(kFloatOffsetMin.y, kFloatOffsetMax.y)};
  Object& icon = ObjectPoolManager::objectPool["FloatResourceImage"]->Spawn();
  RectOf(icon).SetScreenPosition(Vec2(GameTools::UiWorldToScreenPoint(worldPosition)) +
                                 offset * App::ScreenSize());
  // The icon comes from a pool and may carry an earlier picture, count and sound, so all three are
  // set each time.
  icon.At<Image>("WoodImage/ResourceImage").sprite = look.sprite;
  icon.At<Label>("WoodImage/Count").text = "+" + GameTools::GetShortNumber(count);
  icon.GetInChildren<Animator>()->Play("Show");
  PlaySound& sound = *icon.GetInChildren<PlaySound>();
  sound.clip = look.sound;
  sound.Play(worldPosition);
}

void ResourceEconomy::SetResourceMovingImage(Image& startImage, ResourcesType type) {
  // AddGameResource and ShowCounters leave this kind off the bar, so it has no counter to fly to.
  if (type == ResourcesType::LevelUpPoint) return;
  const UiRect& start = RectOf(startImage.object);
  Object& icon = ObjectPoolManager::objectPool["ResourceMovingImage"]->Spawn();
  icon.SetParent(Ui().tipsRoot, Object::Keep::LocalPlace);
  RectOf(icon).SetScreenPosition(start.ScreenRect().Center());
  icon.At<Image>("Resource/ResourceImage").sprite = GameControl::ResourceLook(type).sprite;
  // Needed for the counter it returns as well: that counter's image is where the icon flies to.
  const ResourceItemUI& counter = Ui().GameResources->SetResourceUiCount(type, GetReourceCount(type));
  Game().Start(ImageMove(icon, start.ResolvedSize(), counter.itemImage));
}

Routine ResourceEconomy::ImageMove(Ref<Object> moveImage, Vec2 startSize, Ref<Image> targetImage) {
  UiRect& rect = RectOf(*moveImage);
  const UiRect& target = RectOf(targetImage->object);
  const Vec2 origin = rect.ScreenPosition();
  const Vec2 endSize = target.ResolvedSize();
  // Progress adds up real seconds, so the flight lasts about one second even while the game is
  // paused. It ends early if the counter is hidden.
  for (float progress = 0; progress < 1 && target.object.IsActive(); progress += Time::RealDelta()) {
    // The size changes evenly: from 100 to 40, it is 85 at a quarter of the way. The position
    // follows the curve, towards a target that is read anew in each frame, as the counter may
    // move.
    rect.size = Lerp(startSize, endSize, progress);
    rect.SetScreenPosition(Lerp(origin, target.ScreenRect().Center(), moveImageCurve.Evaluate(progress)));
    co_await NextFrame();
  }
  moveImage->Require<PoolObjectControl>().Despawn();
}

void ResourceEconomy::ShowResTipsUi(ResourcesType resourcesType) {
  Describe<ResTipsUi>("ResTipsUi", resourcesType, GameControl::ResourceLook(resourcesType).des);
}

void ResourceEconomy::ShowHumanTipsUi(HumanType type) {
  Describe<HumanTipsUi>("HumanTipsUi", type, GameControl::HumanLook(type).des);
}

}  // namespace velmarin

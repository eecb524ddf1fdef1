/*
 * Carries the robot's one weapon from pick-up to end. TakeSupply leads, at once or through a panel
 * that pauses the game, to TakeWeapon, which arms the slot with a start and a stop action and
 * fills the timer. StartWeapon runs the first action; CountDownWeapon lowers the time and, when
 * none is left, has StopWeapon run the second. Templates load asynchronously, so stopCount_ tells
 * a late one that its weapon has ended. A running weapon must be stopped before another is armed,
 * because Arm overwrites its stop action.
 */
#include "actors/robot/weapon_slot.h"

#include <utility>

#include "actors/robot/creature_controller.h"
#include "actors/robot/robot.h"
#include "actors/weapons/bullet.h"
#include "actors/weapons/flamethrower.h"
#include "actors/weapons/missile.h"
#include "buildings/supply.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/play_sound.h"
#include "engine/assets/assets.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_button.h"
#include "ui/animated_button.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

constexpr float kLongAdsSeconds = 120;
constexpr float kGunAdsFactor = 2;
constexpr float kMissileAdsFactor = 5;
constexpr float kShareOfOneMissile = 0.5f;
constexpr float kMissileFallSeconds = 2.5f;
// How long a weapon that has ended stays, for its particles and its sound to die away.
constexpr float kFadeSeconds = 3;

}  // namespace

void WeaponSlot::TakeSupply(Supply& supply) {
  if (supply.type == SupplyType::None) return;
  if (supply.type == SupplyType::LevelUpPoint) {
    supply.OnHit();
    return Ui().ShowFloatText("获得升级点");
  }
  // The crate may be gone by the time the panel is answered, so it is held by a Ref and checked;
  // without it nothing is taken.
  SetSupplyAdsPanel(supply, [this, crate = Ref(supply)] {
    if (crate) TakeWeapon(*crate);
  });
  if (supply.type == SupplyType::Speed) Ui().ShowFloatText("冲撞强化");
}

void WeaponSlot::SetSupplyAdsPanel(const Supply& supply, Action onClicked) {
  if (!supply.isAds) return onClicked();
  Object* panel = Assets::Spawn("WeaponSupplyPanel", Ui().tipsRoot);
  if (!panel) return;
  GameTools::GamePause("Supply");
  panel->At<Image>("Popup/SkillButton/Icon").sprite = supply.sprite;
  panel->At<Label>("Popup/Title").text = GameTools::GetTranslation(supply.title);
  panel->At<Label>("Popup/Des").text = GameTools::GetTranslation(supply.des);
  panel->At<Label>("Popup/AdsDes").text = GameTools::GetTranslation(supply.adsDes);

  // False when another finger has closed it in the same frame.
  const auto close = [panel] {
    if (panel->IsDoomed()) return false;
    GameTools::GameResume("Supply");
    panel->Destroy();
    return true;
  };
  const auto take = [this, close, onClicked = std::move(onClicked)](bool hasWatched) {
    // Whichever button closes the panel first wins, so one crate cannot be taken twice.
    if (!close()) return;
    // Set before the callback, because TakeWeapon reads it to choose between the two times.
    isWeaponAds = hasWatched;
    onClicked();
  };
  panel->At<AnimatedButton>("Popup/closeBtn").onClick.Listen(close);
  panel->At<AnimatedButton>("Popup/ConfirmButton").onClick.Listen([take] { take(false); });
  panel->At<AdsButton>("Popup/AdsButton").onPlayedAds.Listen([take] { take(true); });
}

void WeaponSlot::TakeWeapon(Supply& supply) {
  using enum SupplyType;
  // A crate of the kind already held just refills the time, and a weapon that is running goes on
  // without a restart.
  if (!Holds(supply.type)) {
    StopWeapon();
    if (supply.type == Bullet) SetBullet();
    if (supply.type == Flamethrower) SetFlamethrower();
    if (supply.type == Missile) SetMissile();
    if (supply.type == Speed) SetSpeedFast();
    Ui().skillIcon->overrideSprite = supply.sprite;
  }
  // Worked out after arming, since Holds looks at the new weaponName. With a weaponTime of 15 the
  // gun gets 30 seconds, missiles 75 and the others 120.
  adsWeaponTime = Holds(Bullet)    ? kGunAdsFactor * weaponTime
                  : Holds(Missile) ? kMissileAdsFactor * weaponTime
                                   : kLongAdsSeconds;
  weaponTimeTemp = isWeaponAds ? adsWeaponTime : NormalTime();
  supply.OnHit();
  if (Holds(Bullet)) Ui().ShowFloatText("弹药填装");
}

bool WeaponSlot::Holds(SupplyType type) const { return weaponName == NameOf(type); }

float WeaponSlot::NormalTime() const { return Holds(SupplyType::Speed) ? speedSupplyTime : weaponTime; }

void WeaponSlot::SetBullet() {
  Arm(
      SupplyType::Bullet, [this] { MountWeapon(); }, [this] { RetireWeapon<Bullet>(); });
}

void WeaponSlot::SetFlamethrower() {
  Arm(
      SupplyType::Flamethrower, [this] { MountWeapon(); }, [this] { RetireWeapon<Flamethrower>(); });
}

void WeaponSlot::SetMissile() {
  Arm(SupplyType::Missile, [this] { LaunchMissile(); }, {});
}

void WeaponSlot::SetSpeedFast() {
  const auto sprint = [this] {
    SetSpeedEffect();
    robot_.creatureController->isSprint = true;
  };
  Arm(SupplyType::Speed, sprint, [this] { EndSprint(); });
}

void WeaponSlot::Arm(SupplyType type, Action start, Action stop) {
  // A newly armed weapon waits for the skill button, and its time does not run until then.
  isStartWeapon = false;
  weaponName = NameOf(type);
  setWeaponAction_ = std::move(start);
  stopWeaponAction_ = std::move(stop);
  AnimatedButton& button = *Ui().skillButton;
  button.object.Show();
  button.SetEnabled(true);
  Game().AddRedPoint(button);
}

void WeaponSlot::StartWeapon() {
  if (weaponName.empty()) return;
  // The button stays live for missiles because each press launches another; the other weapons
  // start once for each arming.
  if (!Holds(SupplyType::Missile)) Ui().skillButton->SetEnabled(false);
  isStartWeapon = true;
  setWeaponAction_();
}

void WeaponSlot::CountDownWeapon() {
  weaponRoot->SetShown(weaponTimeTemp > 0);
  if (weaponTimeTemp > 0) {
    if (isStartWeapon && !Holds(SupplyType::Missile)) weaponTimeTemp -= Time::Delta();
    // Measured against the full time of this pick-up: after one missile out of a normal 15
    // seconds, 7.5 are left and the icon is half full.
    Ui().skillFiled->fillAmount = Clamp01(Ratio(weaponTimeTemp, isWeaponAds ? adsWeaponTime : NormalTime()));
    return;
  }
  // Must come before isStartWeapon is cleared below, since StopWeapon does nothing for a weapon
  // that has not started. On later frames with an empty slot it returns at once.
  StopWeapon();
  Ui().skillButton->object.Hide();
  weaponName.clear();
  isWeaponAds = false;
  isStartWeapon = false;
}

void WeaponSlot::StopWeapon() {
  // Missiles have no stop action, so they end here and those already launched fly on.
  if (!isStartWeapon || !stopWeaponAction_) return;
  ++stopCount_;
  // The action is emptied as it is called, so it runs once for each arming. It comes before
  // attachment_ is let go, because the stop actions still work on it.
  std::exchange(stopWeaponAction_, {})();
  if (attachment_) attachment_->DestroyAfter(kFadeSeconds);
  attachment_ = nullptr;
}

void WeaponSlot::Attach(std::string key, Object& parent, Vec3 localPosition) {
  const auto attach = [this, &parent, localPosition, stopsBefore = stopCount_](Asset<Template> asset) {
    // If the count was 2 at the request and the weapon has stopped since, it is now 3 and nothing
    // is put on the robot.
    if (stopCount_ != stopsBefore) return;
    attachment_ = asset->Instantiate(parent, parent.PointToWorld(localPosition), parent.Rotation());
    asset.ReleaseWith(*attachment_);
  };
  Assets::LoadAsync<Template>(parent, std::move(key), attach);
}

void WeaponSlot::MountWeapon() { Attach(weaponName, *weaponRoot->Parent(), weaponRoot->LocalPosition()); }

void WeaponSlot::SetSpeedEffect() { Attach("SpeedEffect", *robot_.head, kUp); }

template <class Weapon>
void WeaponSlot::RetireWeapon() {
  // Nothing is attached if the weapon ended while its template was still loading.
  if (!attachment_) return;
  auto& weapon = attachment_->Require<Weapon>();
  weapon.SetEnabled(false);
  // Just the component goes at once, and for a gun this runs Bullet::OnDestroy, which removes its
  // pools. The object stays, with no new particles, until the fade is over.
  weapon.DestroyComponent();
  for (ParticleSystem* effect : attachment_->GetAllInChildren<ParticleSystem>()) effect->emissionRate = 0;
}

void WeaponSlot::EndSprint() {
  // Comes before the check, so that the sprint ends even if its effect never finished loading.
  robot_.creatureController->isSprint = false;
  if (!attachment_) return;
  attachment_->Child(0).Require<PlaySound>().Play(robot_.object.Position());
  attachment_->Hide();
}

void WeaponSlot::LaunchMissile() {
  // Half of weaponTime for each launch: a normal 15 seconds gives two missiles, and the 75 seconds
  // after a video give ten.
  weaponTimeTemp -= kShareOfOneMissile * weaponTime;
  Object& island = Game().curIsland->object;
  Assets::LoadAsync<Template>(island, weaponName, [&island, &robot = robot_.object](Asset<Template> asset) {
    auto& missile = asset->Instantiate(island).Require<Missile>();
    // Read when the template has loaded, so the missile starts above where the robot is by then.
    // At a moveSpeed of 20 it starts 50 units up, plus the one unit along the robot's own up.
    missile.object.SetPosition(robot.Position() + robot.Up() +
                               kUp * (missile.moveSpeed * kMissileFallSeconds));
    missile.onRelease = [asset] { asset.Release(); };
  });
}

}  // namespace velmarin

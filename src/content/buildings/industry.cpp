/*
 * Gives the lumber mill, the smelter and the warehouses their moving parts, sounds and message
 * handlers. Each starts from MakeBuilding and hangs its show under IntactLook, so that it
 * disappears with the intact building after a raid. The mill's look follows HasWork, the smelter's
 * is an object handed to the Smelter as workEffect, and a warehouse's piles follow the island's
 * stored income. Messages reach Logging and Smelter through a receiver on the same site.
 */
#include "content/buildings/industry.h"

#include "actors/props/rotate.h"
#include "buildings/logging.h"
#include "buildings/smelter.h"
#include "buildings/warehouse.h"
#include "content/buildings/building_template.h"
#include "content/effects/effects.h"
#include "content/icons.h"
#include "content/islands/island_builder.h"
#include "content/models/industry.h"
#include "content/palette.h"
#include "content/show_while.h"
#include "content/sounds/sounds.h"
#include "control/game_control.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/play_sound.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"

namespace velmarin {
namespace {

constexpr float kBladeDegreesPerSecond = 620;
constexpr float kWorkPitchSpread = 0.06f;

PlaySound& AddWorkSound(Object& owner, SoundClip clip) {
  return PlaySound::OnCallInWorld(owner, std::move(clip), kWorkPitchSpread);
}

// The breathing of a lit furnace: a roar and a shower of sparks.
class Bellows final : public Component {
 public:
  Bellows()
      : sparks_(effects::OnDemand(effects::Sparks(object.AddChild("Sparks").SetLocalScale(1.6f)))),
        roar_(AddWorkSound(object.AddChild("Roar"), sounds::Furnace())) {}

 private:
  // The sparks and the roar are only started from the routine, so a furnace that has not been
  // enabled stays quiet.
  void OnEnable() override { Start(Breathe()); }

  Routine Breathe() {
    constexpr float kBreathSeconds = 2.5f;
    for (;;) {
      // Puts the first breath one frame after the start; from then on a breath comes every 2.5
      // seconds and a frame.
      co_await NextFrame();
      sparks_->Play();
      roar_->Play(object.Position());
      co_await Seconds(kBreathSeconds);
    }
  }

  Ref<ParticleSystem> sparks_;
  Ref<PlaySound> roar_;
};

// From 0 to 1.
float FullnessOf(Vec3Int island) {
  // An island without an entry counts as empty.
  const auto income = GameDataManager::offlineResDataDic.find(island);
  if (income == GameDataManager::offlineResDataDic.end()) return 0;
  return Ratio(income->second.offlineHour, income->second.GetMaxOfflineHour());
}

// Piles that appear one by one as the store fills.
void AddGoods(Object& look, const IslandGenerator& island) {
  struct Pile {
    Vec3 place;
    float yaw;
    float fromFullness;
  };
  // At a fullness of 0.6 the first two piles show, and at 0 none does, as even the first asks for
  // 0.02.
  constexpr Pile kPiles[] = {
      {{-3.2f, 0, -4.3f}, 12, 0.02f}, {{2.3f, 0, -4.2f}, -15, 0.5f}, {{-4.9f, 0, -1.6f}, 80, 0.95f}};
  // The list must be filled before this is called and must not be empty, since the index below is
  // taken modulo its size. With two kinds the piles show the first, the second and the first
  // again.
  const std::vector<ResourcesType>& kinds = island.origOfflineData.resourcesTypes;
  for (std::size_t i = 0; i < std::size(kPiles); ++i) {
    Object& pile = look.AddChild("Goods", kPiles[i].place).SetLocalRotation(Euler(0, kPiles[i].yaw, 0));
    pile.Add<MeshRenderer>(models::Goods(kinds[i % kinds.size()]));
    // Index and threshold are copied, because the condition is still asked when the loop and
    // kPiles are gone.
    ShowWhile(pile,
              [index = island.mapIndex, from = kPiles[i].fromFullness] { return FullnessOf(index) >= from; });
  }
}

}  // namespace

void AddLumberMill(IslandBuilder& island) {
  Object& site = island.AddAt("LumberMill");
  Object& look =
      IntactLook(MakeBuilding(site, "LumberMill", models::LumberMill(), {10, 6},
                              {"OpenMill", "加工木材", icons::Plank(), [] { Game().OpenLoggingPanel(); }}));
  auto& mill = site.Add<Logging>();
  site.Add<GlobalMessageEventReceiver>().On(messages::kLoggingFastWork, [&mill] { mill.FastWork(); });

  // The still blade and the turning one sit on the same axle under opposite conditions, so just
  // one of them shows.
  Object& still = look.AddChild("StillBlade", models::kSawAxle);
  still.Add<MeshRenderer>(models::SawBlade());
  ShowWhile(still, [&mill] { return !mill.HasWork(); });

  Object& working = look.AddChild("Working");
  Object& blade = working.AddChild("Blade", models::kSawAxle);
  blade.Add<MeshRenderer>(models::SawBlade());
  blade.Add<Rotate>().rotateSpeed = kBladeDegreesPerSecond;
  effects::Smoke(working.AddChild("Smoke", models::kMillChimney));
  ShowWhile(working, [&mill] { return mill.HasWork(); });

  // Outside "Working", so that chips in flight do not vanish with the turning blade when the work
  // ends.
  Object& chips = look.AddChild("Chips", models::kSawAxle + kUp).SetLocalScale(1.4f);
  mill.loggingEffect = effects::OnDemand(effects::Chips(chips, palette::kWoodLight));
  // The capture makes the sound once, when the listener is added, and not at each cut.
  mill.onSawn.Listen([&look, &saw = AddWorkSound(site, sounds::Saw())] {
    saw.Play(look.Position());
    Tween::PunchScale(look, {-0.015f, 0.04f, -0.015f}, 0.35f);
  });
}

void AddSmelter(IslandBuilder& island) {
  Object& site = island.AddAt("Smelter");
  Object& look =
      IntactLook(MakeBuilding(site, "Smelter", models::Smelter(), {8, 6},
                              {"OpenSmelter", "冶炼矿石", icons::Iron(), GameControl::ShowSmelterPanel}));
  Object& working = look.AddChild("Working");
  // Stays dark until the Smelter shows it. Glow, smoke, flames and bellows all hang under this one
  // object, so they go on and off together.
  working.Hide();
  working.Add<MeshRenderer>(models::SmelterFire());
  effects::Smoke(working.AddChild("Smoke", models::kSmelterChimney).SetLocalScale(1.6f));
  effects::Fire(working.AddChild("Flames", models::kSmelterChimney));
  working.AddChild("Mouth", models::kSmelterMouth).Add<Bellows>();

  auto& smelter = site.Add<Smelter>();
  smelter.workEffect = working;
  site.Add<GlobalMessageEventReceiver>()
      .On(messages::kSmelterWorkStart, [&smelter] { smelter.WorkEndDelay(); })
      .On(messages::kSmelterCompleted, [&smelter] { smelter.Completed(); });
}

void AddWarehouse(IslandBuilder& island, const std::string& id) {
  // The site has the same name on each island; `id` only picks the entries in the building table.
  Object& site = island.AddAt("Warehouse");
  Building& building =
      MakeBuilding(site, id, models::Warehouse(), {7.5f, 6.5f},
                   {"OpenWarehouse", "打开仓库", icons::Gift(), [] { Game().OpenOfflineResPanel(); }});
  building.destroyed.Listen([&warehouse = site.Add<Warehouse>()] { warehouse.OnBuildingDestroyed(); });

  island.generator.isAddOfflineResData = true;
  // A reference into the generator: what is appended below changes the island's own data.
  OfflineResData& income = island.generator.origOfflineData;
  income.title = building.title;
  // Fills two parallel lists, where the rate at an index belongs to the type at that index, so
  // both must grow together. `id` needs an entry here as well as among the buildings.
  for (const auto [type, count] : BuildingTable().warehouseIncomes.at(id)) {
    income.resourcesTypes.push_back(type);
    income.countPearHours.push_back(static_cast<float>(count));
  }
  // Has to follow the loop, as the piles are made from the types it has just listed.
  AddGoods(IntactLook(building), island.generator);
}

}  // namespace velmarin

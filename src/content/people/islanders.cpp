/*
 * Defines how a villager and a timberjack are put together, and sets up their spawners on an
 * island. RegisterIslanders makes the two recipes available as named templates. AddIslanders
 * creates one object whose shown and hidden events stand for a visit, places spawners at the
 * island's named sites, and hooks guide tips and a timer to those events. Everyday villagers
 * differ by their place among their siblings, while a storyteller's look follows from the request
 * told.
 */
#include "content/people/islanders.h"

#include <array>

#include "actors/people/civilian.h"
#include "actors/people/task_human_ground.h"
#include "actors/people/timberjack.h"
#include "actors/people/timberjack_ground.h"
#include "content/effects/effects.h"
#include "content/icons.h"
#include "content/islands/island_builder.h"
#include "content/people/person_template.h"
#include "content/sounds/sounds.h"
#include "content/ui/nearby.h"
#include "content/ui/villager_ui.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/play_sound.h"
#include "ui/widgets/show_hide_events.h"
#include "ui/world_bubble.h"

namespace velmarin {
namespace {

constexpr int kTimberjacksInCrew = 3;
// Far enough for the robot to stop before it stands over the speaker.
constexpr float kTalkingDistance = 6;
constexpr Vec3 kAboveHead{0, 2, 0};

// Who tells each main request: the variant of the figure.
constexpr std::array kStorytellers{1, 0, 5, 4, 6, 7, 4, 2};

// Gives a villager a look and a pace of its own, once its spawner has settled who it is.
class VillagerManner final : public Component {
 private:
  void OnStart() override {
    auto& villager = object.Require<Civilian>();
    const std::vector<Object*> neighbours = object.Parent()->Children();
    // The index among the siblings, so that villagers who stand together get consecutive variants
    // and the first eight all differ.
    const int place = std::ranges::find(neighbours, &object) - neighbours.begin();
    const Vec3Int island = Game().curIsland ? Game().curIsland->mapIndex : Vec3Int{};
    // Request 9 wraps to 9 % 8 = 1, which is variant 0. For the others the island shifts the
    // series: place 3 on an island at x = 2, z = -5 gives 3 + 3 = 6. With no current island the
    // shift is 0.
    object.At<Figure>("Figure").DressAsVillager(
        villager.hasMainHumanTask ? kStorytellers[villager.humanTaskIndex % kStorytellers.size()]
                                  : place + std::abs(island.x + island.z));
    villager.wanderInterval = Random().Range(1.5f, 4.0f);
    // Starts the timer somewhere within its own interval, so that a group does not set off all at
    // once.
    villager.wanderTimeTemp = Random().Range(0.0f, villager.wanderInterval);
  }
};

void BuildVillager(Object& object) {
  // It starts before the villager does, who may then drop a main request that is already done.
  object.Add<VillagerManner>();
  auto& villager = BuildPerson<Civilian>(object, HumanType::Civilian);
  villager.wanderRandom = 0.3f;
  villager.humanTaskConfig = GameTools::LoadAssetByKey<HumanTaskConfig>("HumanTaskConfig");
  villager.moodBubble = object.Add<WorldBubble>(MoodBubble(), kAboveHead);
  // The bubble stays away until something asks for it.
  villager.moodBubble->SetWanted(false);
  villager.messageSprite = icons::Request();
  villager.happySprite = icons::Happy();
  villager.singSprite = icons::Song();
  villager.sadSprite = icons::Sad();

  // Not exclusive: a villager may well stop beside a building.
  villager.interaction = object.Add<Interaction>();
  villager.interaction->radius = kTalkingDistance;
  OfferNearby(*villager.interaction,
              {"Talk", "交谈", icons::Request(), [&villager] { villager.ShowTask(); }});
  villager.interaction->OnPlayerEnter.Listen([&villager] {
    // Must come before the wave, which gives way to walking as soon as it finds kMove raised. The
    // attack flag is left down, so the villager waves once and falls back to idle.
    villager.animator->SetFlag(Figure::kMove, false);
    villager.animator->Play(Figure::kAttack);
  });

  // Either event drops the request, whichever comes first.
  villager.onMainTaskHasCompleted.Listen([&villager] { villager.DropMainTask(); });
  villager.onMainTaskCompleting.Listen([&villager] { villager.DropMainTask(); });
  villager.onDie.Listen([&villager] { villager.dieSound->Play(villager.object.Position()); });
}

void BuildTimberjack(Object& object) {
  auto& timberjack = BuildPerson<Timberjack>(object, HumanType::Timberjack);
  timberjack.attackLayer = {layers::kItem};
  timberjack.attackDistance = 0.75f;
  timberjack.findTargetDistance = 12;
  timberjack.wanderMaxDistance = 9;
  timberjack.wanderInterval = 1;
  timberjack.moveSpeed = 1.3f;
  timberjack.fastMoveSpeed = 2.6f;
  timberjack.attackSound = PlaySound::OnCallInWorld(object, sounds::Chop(), 0.15f);

  effects::DustPuff(object.AddChild("Arrival"));
  // The chips fly from a point 0.7 up and 0.8 ahead, close to the attack distance of 0.75. As a
  // child it turns with the timberjack.
  ParticleSystem& chips = effects::OnDemand(
      effects::Chips(object.AddChild("Chips", {0, 0.7f, 0.8f}).SetLocalScale(0.6f), palette::kWoodLight));
  timberjack.animator->On(Figure::kBlowLands, [&timberjack, &chips] {
    // Asked before CheckAttackTarget runs, so the chips depend on the target this blow was aimed
    // at; a swing without one raises none.
    if (timberjack.hitTarget) chips.Play();
    timberjack.CheckAttackTarget();
  });
}

HumanGround::GroundAndHuman GroupAt(const IslandBuilder& island, Object& place, float radius, HumanType type,
                                    int count) {
  // The list holds one entry per person, so a count of 3 gives three equal types. `place` serves
  // as the birth position and has to be an object that stays with the spawner.
  return {.ground = island.Border(),
          .additionBlock = island.Blocks(),
          .birthPosition = place,
          .birthRadius = radius,
          .isInside = true,
          .humen = std::vector(count, type)};
}

// A newcomer reads the goal first, so that the two tips never lie on top of each other.
Routine IntroduceMood() {
  co_await Until([] { return GameDataManager::guide.firstTips; });
  Game().FirstHumanMood();
}

void AddVillagers(IslandBuilder& island, ShowHideEvents& visit) {
  const IslandPlan& plan = island.design.plan;
  const Site& site = island.SiteNamed("Villagers");
  const auto addSpawner = [&](int count) -> TaskHumanGround& {
    auto& spawner = island.AddAt(site).Add<TaskHumanGround>();
    spawner.groundAndHumens = {GroupAt(island, spawner.object, site.radius, HumanType::Civilian, count)};
    return spawner;
  };
  addSpawner(plan.villagers);
  // A negative mainRequest means that the island has none. The storyteller needs a spawner of
  // their own, because isMainTask and taskIndex are set on a spawner and not on a person.
  if (plan.mainRequest >= 0) {
    TaskHumanGround& storyteller = addSpawner(1);
    storyteller.isMainTask = true;
    storyteller.taskIndex = plan.mainRequest;
  }
  visit.onShown.Listen([] { Game().Start(IntroduceMood()); });
}

void AddTimberjacks(IslandBuilder& island, ShowHideEvents& visit) {
  const Site& site = island.SiteNamed("Timberjacks");
  auto& spawner = island.AddAt(site).Add<TimberjackGround>();
  spawner.groundAndHumens = {
      GroupAt(island, spawner.object, site.radius, HumanType::Timberjack, kTimberjacksInCrew)};
  // The receiver sits on the spawner's own object, which is why its handlers can hold the spawner
  // by reference.
  spawner.object.Add<GlobalMessageEventReceiver>()
      .On(messages::kAddTimberjack, [&spawner] { spawner.SetAllTimberjack(); })
      .On(messages::kTimberjackTimeEnd, [&spawner] { spawner.TimeEnd(); });
  // Runs at each showing and is paired with onHidden below, so the timer is stopped when the
  // island is left.
  visit.onShown.Listen([] {
    Game().StartCheckGameTimer();
    Game().CheckAndSetTimberjackGuide();
  });
  visit.onHidden.Listen([] { Game().StopCheckGameTimer(); });
}

}  // namespace

void RegisterIslanders() {
  Assets::RegisterTemplate("Civilian", BuildVillager);
  Assets::RegisterTemplate("Timberjack", BuildTimberjack);
}

void AddIslanders(IslandBuilder& island) {
  auto& visit = island.root.AddChild("Islanders").Add<ShowHideEvents>();
  visit.isFrameOnce = false;
  AddTimberjacks(island, visit);
  // An island without villagers gets no storyteller either, even if its plan names a main request,
  // and its "Villagers" site is never looked up. The "Timberjacks" site is looked up on every
  // island.
  if (island.design.plan.villagers > 0) AddVillagers(island, visit);
}

}  // namespace velmarin

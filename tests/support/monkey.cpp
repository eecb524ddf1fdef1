/*
 * Plays the game with weighted random input and stops at the first sign that something broke. Play
 * alternates between one move, a soundness check and a look at the weapon, until the time is up.
 * Moves act through the Scenario, and those that need a free robot either tap a widget instead or
 * first call GetFree. The random choices all draw from one stream, so adding, dropping or
 * reordering a draw changes the rest of a seeded run. Moves are noted before they act, so a move
 * that throws is itself in the list that Play adds to the fault.
 */
#include "support/monkey.h"

#include <array>
#include <cmath>
#include <numeric>

#include <fmt/ranges.h>

#include "actors/interaction.h"
#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/time/environment.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text_field.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr std::size_t kMovesKept = 25;
// Enough for a video, a death or a battle to play out between them.
constexpr int kTapsToGetFree = 300;
constexpr const char* kMapButton = "Thumb/Map";
constexpr const char* kActionSlot = "/Action/";
constexpr const char* kSkillButton = "Skill";

// In seconds, from one second to 400 days; AnyClockJump may turn them negative.
constexpr std::array kClockJumps{1.0, 45.0, 600.0, 3 * 3600.0, 26 * 3600.0, 9 * 86400.0, 400 * 86400.0};
constexpr std::array kScreens{Vec2Int{540, 960}, Vec2Int{432, 1008}, Vec2Int{600, 800}};
// Among them are a number too large for a signed 64-bit integer, format placeholders, an unclosed
// tag, and bytes after the palm tree that are not valid UTF-8.
constexpr std::array kTexts{"",
                            " ",
                            "阿木",
                            "Robot_7",
                            "-1",
                            "99999999999999999999",
                            "{}",
                            "<color=#f>",
                            "%s\\\"\n|",
                            "🌴\xff\xc3",
                            "很长很长很长很长很长很长很长很长的名字"};

// Any one of the three is enough: a pause, a block on touches, or the loading screen.
bool IsHeldUp() { return GameTools::IsPause() || !Ui().stopTouhId.empty() || Game().isShowLoading; }

bool IsLevelWith(Vec3 point, Vec3 site) {
  constexpr float kAbove = 100;
  constexpr float kStep = 2;
  // The ray starts 100 above the point and reaches 100 below it. Triggers are ignored, as their
  // volumes are no ground to stand on. Where nothing is hit, the point does not count as level.
  const auto ground = Physics::Raycast(point + kUp * kAbove, kDown, 2 * kAbove,
                                       {layers::kDefault, layers::kRobotGround}, Triggers::Ignore);
  return ground && std::abs(ground->point.y - site.y) < kStep;
}

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  // The message is only formatted on failure, but the caller's arguments are evaluated either way.
  if (!holds) throw HarnessError(fmt::format(fault, std::forward<Args>(args)...));
}

}  // namespace

void Monkey::Play(double seconds) {
  const double end = SecondsRun() + seconds;
  try {
    // The time is checked between moves only, so the last move may run past the end.
    while (SecondsRun() < end) {
      MakeMove();
      CheckSoundness();
      CountWeapon();
    }
    // The run must end with a player who can be freed and a game that opens again, so both are
    // tried before the last check.
    GetFree();
    Restart();
    CheckSoundness();
  } catch (const HarnessError& fault) {
    // Faults raised inside a move, such as a wait that ran out, get the list too. Other kinds of
    // exception pass through unchanged.
    throw HarnessError(fmt::format("{}\nafter:\n{}", fault.what(), fmt::join(lastMoves_, "\n")));
  }
}

double Monkey::SecondsRun() { return Environment::Current().Steady(); }

void Monkey::MakeMove() {
  struct Move {
    int weight;
    void (Monkey::*make)();
  };
  // The weights add up to 225, so TapWidget takes 110 of 225 rolls, a little under half. The
  // array's size must match the number of entries: a null pointer to member would fill a gap.
  static constexpr std::array<Move, 17> kMoves{{{110, &Monkey::TapWidget},
                                                {15, &Monkey::TapAnywhere},
                                                {12, &Monkey::TapTwoAtOnce},
                                                {10, &Monkey::Drag},
                                                {8, &Monkey::Walk},
                                                {8, &Monkey::Idle},
                                                {1, &Monkey::Look},
                                                {4, &Monkey::GoAway},
                                                {1, &Monkey::Restart},
                                                {1, &Monkey::Kill},
                                                {3, &Monkey::MoveClock},
                                                {6, &Monkey::VisitIsland},
                                                {18, &Monkey::VisitSite},
                                                {6, &Monkey::VisitTrigger},
                                                {8, &Monkey::ChaseSomething},
                                                {12, &Monkey::ChaseCrate},
                                                {2, &Monkey::GetFree}}};
  // A focused field is typed into seven times in ten; otherwise an ordinary move follows, which
  // may take the focus away.
  if (TextField::Focused() && random_.Value() < 0.7f) return Type();
  int roll = random_.Range(0, std::accumulate(kMoves.begin(), kMoves.end(), 0,
                                              [](int sum, const Move& move) { return sum + move.weight; }));
  // Each weight is taken off the roll until it drops below zero. A roll of 130 goes to 20, then 5,
  // then -7, which picks TapTwoAtOnce.
  for (const Move& move : kMoves) {
    roll -= move.weight;
    if (roll < 0) return (this->*move.make)();
  }
}

void Monkey::Note(std::string move) {
  lastMoves_.push_back(fmt::format("{:9.2f} s  {}", SecondsRun(), move));
  // One entry is added at a time, so dropping one is enough to keep the limit.
  if (lastMoves_.size() > kMovesKept) lastMoves_.pop_front();
}

void Monkey::TapWidget() {
  const std::vector<VisibleWidget> widgets = PressableWidgets();
  if (widgets.empty()) return Idle();
  // Of three, the least worn: a building's button is on the screen far more rarely than the HUD's.
  const auto wear = [this](const VisibleWidget& widget) {
    return GameTools::TryGetValue(taps_, widget.object->Path());
  };
  // The draws are independent, so one widget can come up twice. With 12, 3 and 7 taps behind them,
  // the one with 3 wins; on a tie, the first drawn.
  Tap(std::ranges::min({random_.Pick(widgets), random_.Pick(widgets), random_.Pick(widgets)}, {}, wear));
}

void Monkey::Tap(const VisibleWidget& widget) {
  const std::string path = widget.object->Path();
  // One time in five the control is tapped three times in a row, as an impatient player would.
  const int times = random_.Value() < 0.2f ? 3 : 1;
  Note(fmt::format("tap {} x{}", path, times));
  // Counts once per move, however many taps it makes.
  ++taps_[path];
  // Later taps land on the same spot even if the first one closed the control, so they may hit
  // whatever is now beneath.
  for (int tap = 0; tap < times; ++tap) game_.Tap(widget.rect.Center());
  game_.Frames(random_.Range(0, 30));
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
  game_.Tap(point);
}

void Monkey::TapTwoAtOnce() {
  const std::vector<VisibleWidget> widgets = PressableWidgets();
  if (widgets.empty()) return Idle();
  const VisibleWidget& first = random_.Pick(widgets);
  const VisibleWidget& second = random_.Pick(widgets);
  Note(fmt::format("tap both {} and {}", first.object->Path(), second.object->Path()));
  // Both fingers go down before either is lifted, so the two controls are held at the same time
  // for two frames. Both draws may name the same widget.
  for (const PointerPhase phase : {PointerPhase::Press, PointerPhase::Release}) {
    Input::Post({0, phase, first.rect.Center()});
    Input::Post({1, phase, second.rect.Center()});
    game_.Frames(2);
  }
}

void Monkey::Drag() {
  Note("drag");
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  game_.Drag(from, to, random_.Range(0.0f, 0.6f));
}

// The stick stays held, through whatever comes next.
void Monkey::Walk() {
  if (!CanSteer()) return TapWidget();
  Note("hold the stick");
  game_.Stick(random_.InsideUnitCircle());
  game_.Wait(random_.Range(0.2f, 3.0f));
}

void Monkey::Idle() {
  Note("wait");
  // Lets go of a stick that Walk may have left held.
  game_.Stick({});
  // Now and then, long enough for a video or a fight to end.
  game_.Wait(random_.Range(0.1f, random_.Value() < 0.15f ? 30.0f : 2.0f));
}

void Monkey::Type() {
  const std::string text = random_.Pick(kTexts);
  Note("type " + text);
  game_.Type(text);
}

void Monkey::Look() {
  const Vec2Int size = random_.Pick(kScreens);
  Note(fmt::format("draw at {} x {}", size.x, size.y));
  game_.Resize(size);
  game_.Draw();
}

void Monkey::GoAway() {
  const double seconds = AnyClockJump();
  Note(fmt::format("away for {} s", seconds));
  game_.Away(seconds);
}

void Monkey::Restart() {
  const double seconds = AnyClockJump();
  Note(fmt::format("closed for {} s", seconds));
  game_.Reopen(seconds);
}

void Monkey::Kill() {
  Note("kill");
  game_.Kill();
  // Opens the game again at once, so that the soundness check and the next move find one that
  // runs.
  Restart();
}

void Monkey::MoveClock() {
  const double seconds = AnyClockJump();
  Note(fmt::format("move the clock by {} s", seconds));
  game_.MoveWallClock(seconds);
  // Gives the game a frame to react to the new time before soundness is checked.
  game_.Frames(1);
}

void Monkey::VisitIsland() {
  GetFree();
  // The shortcut is only taken where a player could leave too.
  if (!game_.CanPress(kMapButton)) return;
  std::vector<Vec3Int> islands;
  for (const auto& [index, island] : Game().islandPrefabDic) islands.push_back(index);
  const Vec3Int index = random_.Pick(islands);
  Note(fmt::format("enter {}, {}", index.x, index.z));
  game_.Visit(index.x, index.z);
}

void Monkey::VisitSite() {
  GetFree();
  if (!game_.CanPress(kMapButton)) return;
  const std::vector<Interaction*> zones = game_.All<Interaction>();
  if (zones.empty()) return;
  // Of the buildings, people and ships, those that stand on a site of the island are the fewest.
  const auto depth = [](const Interaction* zone) { return std::ranges::count(zone->object.Path(), '/'); };
  // Depth is the number of slashes in the path, and the shallower of two random zones is taken:
  // two slashes win over four.
  const Interaction& zone = *std::ranges::min({random_.Pick(zones), random_.Pick(zones)}, {}, depth);
  // Well inside the zone's radius: for a radius of 4, the robot stands 3.4 away. Without level
  // ground there, the move ends.
  if (!PlaceNear(zone.object, 0.85f * zone.radius)) return;
  // Time for the zone to notice the robot and offer its actions. The first action button found is
  // tapped; if there is none, nothing more happens.
  game_.Wait(0.5);
  for (const VisibleWidget& widget : PressableWidgets()) {
    if (widget.object->Path().find(kActionSlot) != std::string::npos) return Tap(widget);
  }
}

// Chests, traps, supplies and enemies.
void Monkey::VisitTrigger() {
  if (!CanSteer() || !game_.CanPress(kMapButton)) return TapWidget();
  std::vector<Collider*> triggers = game_.All<Collider>();
  std::erase_if(triggers, [](const Collider* collider) { return !collider->isTrigger; });
  if (triggers.empty()) return;
  const Object& trigger = random_.Pick(triggers)->object;
  // Copied before the robot is set down, so that steering needs nothing more from the object.
  const Vec3 goal = trigger.Position();
  if (PlaceNear(trigger, 4)) SteerToward(goal, 2);
}

bool Monkey::PlaceNear(const Object& site, float distance) {
  constexpr int kTries = 8;
  for (int tries = 0; tries < kTries; ++tries) {
    // Normalizing leaves only a direction, so each try lies at the full distance, in another
    // direction around the site.
    const Vec3 point = site.Position() + OnGround(Normalize(random_.InsideUnitCircle())) * distance;
    if (!IsLevelWith(point, site.Position())) continue;
    Note("go to " + site.Path());
    // A stick still held would walk the robot off the chosen spot.
    game_.Stick({});
    game_.Place(GroundPoint(point));
    return true;
  }
  return false;
}

void Monkey::ChaseSomething() {
  const std::vector<Collider*> things = game_.All<Collider>();
  if (!CanSteer() || things.empty()) return TapWidget();
  const auto distance = [](const Collider* thing) {
    return Distance(thing->object.Position(), Scenario::RobotPosition());
  };
  // The nearest of three random picks, not of all things: this favours what is close, yet still
  // leads to distant things at times.
  const Collider* nearest =
      std::ranges::min({random_.Pick(things), random_.Pick(things), random_.Pick(things)}, {}, distance);
  Note("run at " + nearest->object.Path());
  SteerToward(nearest->object.Position(), 3);
}

// Crates fall after fellings and lie where they fell until taken: chance alone would seldom arm the robot.
void Monkey::ChaseCrate() {
  if (!CanSteer()) return TapWidget();
  // Among all the other controls, the skill button would wait long to be tapped, and no crate falls
  // meanwhile.
  if (Game().playerRobot->IsGetWeapon() && game_.CanPress(kSkillButton)) {
    Note("start the weapon");
    return game_.TapOn(kSkillButton);
  }
  if (const Ref<Object> crate = Game().supplyObj) {
    Note("run at the crate");
    // Heads for where the crate is now, for ten seconds at most; a later move can try again.
    return SteerToward(crate->Position(), 10);
  }
  // With no crate about, the robot runs at the nearest standing tree, since felling trees is what
  // brings crates.
  const Object* tree = nullptr;
  Scene::ForEachActive([&tree](Object& object) {
    const auto distance = [](const Object& thing) {
      return Distance(thing.Position(), Scenario::RobotPosition());
    };
    if (GameControl::IsTree(object) && (!tree || distance(object) < distance(*tree))) tree = &object;
  });
  if (!tree) return ChaseSomething();
  Note("run at " + tree->Path());
  SteerToward(tree->Position(), 3);
}

void Monkey::GetFree() {
  // Does nothing when the robot can already be steered. Otherwise up to 300 widget taps are made,
  // and if the robot is still stuck after the last, the fault tells what holds it.
  for (int taps = 0; !CanSteer(); ++taps) {
    Require(taps < kTapsToGetFree, "nothing frees the player; paused by [{}], blocked by [{}], showing:{}",
            fmt::join(GameTools::PauseId, " "), fmt::join(Ui().stopTouhId, " "), game_.ScreenText());
    TapWidget();
  }
}

void Monkey::CheckSoundness() const {
  const std::vector<std::string> errors = game_.LoggedErrors();
  Require(errors.empty(), "the game logged: {}", fmt::join(errors, "; "));
  // Cleared after a clean check, so that the next one sees only what was logged since.
  game_.ClearLog();
  Require(!GameDataManager::FoundDamagedFile(), "the save could not be read");
  for (const auto& [type, count] : GameDataManager::gameResources.allResources) {
    Require(count >= 0, "the stock of resource {} is {}", static_cast<int>(type), count);
  }
  for (const auto& [type, count] : GameDataManager::army) {
    Require(count >= 0, "the army has {} of kind {}", count, static_cast<int>(type));
  }
  // JSON has no other way to write a number that is not finite.
  const std::string save = GameDataManager::StateAsJson();
  Require(save.find(":null") == std::string::npos, "the save holds a NaN: {}", save);
  Scene::ForEachActive([](Object& object) {
    // The point (1, 1, 1) is moved by position, rotation and scale alike, so a NaN or an infinity
    // in any of them shows up in the length.
    if (!std::isfinite(Length(object.PointToWorld(kOne)))) throw HarnessError(object.Path() + " is nowhere");
  });
}

void Monkey::CountWeapon() {
  const Robot* robot = Game().playerRobot.Get();
  const bool isStarted = robot && robot->isStartWeapon;
  // Counts only the change from not started to started. A weapon found running after three moves
  // in a row counts once.
  if (isStarted && !wasWeaponStarted_) ++weaponsStarted_[robot->weaponName];
  wasWeaponStarted_ = isStarted;
}

bool Monkey::CanSteer() const {
  // The stick must be on the screen and open to touch, not merely exist.
  return !IsHeldUp() && std::ranges::any_of(Canvas::VisibleWidgets(), [](const VisibleWidget& widget) {
    return widget.isPressable && widget.object->Get<Joystick>();
  });
}

void Monkey::SteerToward(Vec3 goal, float seconds) {
  constexpr double kBetweenTurns = 0.2;
  // Aims anew every 0.2 seconds, as the robot may have been pushed or slid along an obstacle.
  // Stops early once something, such as a popup, takes the stick away.
  for (const double end = SecondsRun() + seconds; SecondsRun() < end && CanSteer();) {
    game_.WalkToward(goal);
    game_.Wait(kBetweenTurns);
  }
  // Released however the loop ended, or the robot would walk on into the next move.
  game_.Stick({});
}

std::vector<VisibleWidget> Monkey::PressableWidgets() const {
  std::vector<VisibleWidget> widgets = Canvas::VisibleWidgets();
  // Keeps what can be pressed and also has a Control. The list may come out empty, so callers
  // check before they pick.
  std::erase_if(widgets, [](const VisibleWidget& widget) {
    return !widget.isPressable || !widget.object->Get<Control>();
  });
  return widgets;
}

// On a screen of 540 by 960, draws of 0.5 and 0.25 give the point (270, 240).
Vec2 Monkey::AnyPoint() { return Vec2{random_.Value(), random_.Value()} * App::ScreenSize(); }

double Monkey::AnyClockJump() {
  const double seconds = random_.Pick(kClockJumps);
  // Three times in ten the clock goes backwards: 10800 becomes -10800.
  return random_.Value() < 0.3f ? -seconds : seconds;
}

}  // namespace velmarin

/*
 * Turns models into named sprites for the interface. Each accessor hands a name, a mesh and a
 * camera view to one shared helper, which keeps one sprite per name and leaves the drawing to a
 * callback stored in the sprite. Registration calls each accessor once to learn its name, then
 * enters the accessor itself as the asset, so an asset lookup and a direct call both go through
 * the same cache entry.
 */
#include "content/icons.h"

#include <map>
#include <string>

#include "content/models/emblems.h"
#include "content/models/moods.h"
#include "content/models/resources.h"
#include "content/models/robot.h"
#include "engine/assets/assets.h"
#include "engine/render/render_icon.h"

namespace velmarin {
namespace icons {
namespace {

// The models face -z.
constexpr IconView kFaceOn{.yaw = 192, .pitch = 12};
// Turned 32 degrees past the half turn that shows a model's front, and tilted further, so that a
// side and the top come into view.
constexpr IconView kFromCorner{.yaw = 212, .pitch = 26};
// Exactly half a turn with no tilt, which shows a model that faces -z square on.
constexpr IconView kFlat{.yaw = 180, .pitch = 0};
// The robot faces +z.
constexpr IconView kRobotView{.size = 288, .yaw = 18, .pitch = 8};
constexpr IconView kFromAbove{.yaw = 190, .pitch = 66};

// The map's keys are views that do not own their text, so a name must live as long as the process,
// as a string literal does. The name alone identifies an icon: a second call with the same name
// but another model or view would get the first picture.
Sprite Icon(std::string_view name, const Mesh& model, const IconView& view) {
  static std::map<std::string_view, Sprite> icons;
  Sprite& icon = icons[name];
  // A new map entry starts as an empty sprite, so this branch runs on the first request for a
  // name. The lambda copies the mesh and the view, because it may run after the caller's arguments
  // are gone.
  if (!icon) icon = Sprite(std::string(name), [=] { return RenderIcon(model, view); });
  return icon;
}

}  // namespace

// The text passed here becomes the end of the asset name, so it has to match the function: this
// one is found as "Icons/LevelUpPoint".
Sprite LevelUpPoint() { return Icon("LevelUpPoint", models::LevelUpPoint(), kFaceOn); }
Sprite Wood() { return Icon("Wood", models::Wood(), kFromCorner); }
Sprite IronOre() { return Icon("IronOre", models::IronOre(), kFromCorner); }
Sprite GoldOre() { return Icon("GoldOre", models::GoldOre(), kFromCorner); }
Sprite Stone() { return Icon("Stone", models::Stone(), kFromCorner); }
Sprite Iron() { return Icon("Iron", models::Iron(), kFromCorner); }
Sprite Gold() { return Icon("Gold", models::Gold(), kFromCorner); }
// The spelling is part of the asset name, "Icons/BlueCrytal", so a change must also reach whoever
// looks the icon up by it.
Sprite BlueCrytal() { return Icon("BlueCrytal", models::BlueCrytal(), kFromCorner); }
Sprite GreenCrytal() { return Icon("GreenCrytal", models::GreenCrytal(), kFromCorner); }
Sprite RedCrytal() { return Icon("RedCrytal", models::RedCrytal(), kFromCorner); }
Sprite Crop() { return Icon("Crop", models::Crop(), kFaceOn); }
Sprite Plank() { return Icon("Plank", models::Plank(), kFromCorner); }
Sprite Conch() { return Icon("Conch", models::Conch(), kFaceOn); }
Sprite Coral() { return Icon("Coral", models::Coral(), kFaceOn); }
Sprite Startfish() { return Icon("Startfish", models::Startfish(), kFromAbove); }
Sprite Egg() { return Icon("Egg", models::Egg(), kFaceOn); }
Sprite Coconut() { return Icon("Coconut", models::Coconut(), kFaceOn); }

Sprite Map() { return Icon("Map", models::MapEmblem(), kFaceOn); }
Sprite Task() { return Icon("Task", models::TaskEmblem(), kFaceOn); }
Sprite DailyTask() { return Icon("DailyTask", models::DailyTaskEmblem(), kFaceOn); }
Sprite Rank() { return Icon("Rank", models::RankEmblem(), kFaceOn); }
Sprite Settings() { return Icon("Settings", models::SettingsEmblem(), kFaceOn); }
Sprite CameraTurn() { return Icon("CameraTurn", models::CameraTurnEmblem(), kFaceOn); }
Sprite Regrow() { return Icon("Regrow", models::RegrowEmblem(), kFaceOn); }
Sprite Axe() { return Icon("Axe", models::AxeEmblem(), kFaceOn); }
Sprite Hammer() { return Icon("Hammer", models::HammerEmblem(), kFaceOn); }
Sprite Heart() { return Icon("Heart", models::HeartEmblem(), kFaceOn); }
Sprite Attack() { return Icon("Attack", models::AttackEmblem(), kFaceOn); }
Sprite Trade() { return Icon("Trade", models::TradeEmblem(), kFaceOn); }
Sprite Station() { return Icon("Station", models::StationEmblem(), kFaceOn); }
Sprite Island() { return Icon("Island", models::IslandEmblem(), kFromCorner); }
// Needs a name of its own although the model is that of Island: under the same name the cache
// would return whichever size was asked for first.
Sprite LargeIsland() {
  IconView view = kFromCorner;
  view.size = 384;
  return Icon("LargeIsland", models::IslandEmblem(), view);
}
Sprite Tree() { return Icon("Tree", models::TreeEmblem(), kFaceOn); }
Sprite Gift() { return Icon("Gift", models::GiftEmblem(), kFromCorner); }
Sprite Happy() { return Icon("Happy", models::HappyEmblem(), kFaceOn); }
Sprite Sad() { return Icon("Sad", models::SadEmblem(), kFaceOn); }
Sprite Song() { return Icon("Song", models::SongEmblem(), kFaceOn); }
Sprite Request() { return Icon("Request", models::RequestEmblem(), kFaceOn); }
Sprite Robot() { return Icon("Robot", models::RobotPortrait(models::RobotMood::Curious), kRobotView); }
// Changes a copy of the robot's view, so the upright portrait keeps its own. The roll tips this
// one by 14 degrees.
Sprite BrokenRobot() {
  IconView view = kRobotView;
  view.roll = -14;
  return Icon("BrokenRobot", models::RobotPortrait(models::RobotMood::Broken), view);
}
// The argument is the place counted from zero: 0 for gold, 1 for silver, 2 for bronze.
Sprite GoldMedal() { return Icon("GoldMedal", models::MedalEmblem(0), kFlat); }
Sprite SilverMedal() { return Icon("SilverMedal", models::MedalEmblem(1), kFlat); }
Sprite BronzeMedal() { return Icon("BronzeMedal", models::MedalEmblem(2), kFlat); }
Sprite Bullet() { return Icon("Bullet", models::BulletEmblem(), kFaceOn); }
Sprite Flamethrower() { return Icon("Flamethrower", models::FlamethrowerEmblem(), kFaceOn); }
Sprite Missile() { return Icon("Missile", models::MissileEmblem(), kFaceOn); }
Sprite Speed() { return Icon("Speed", models::SpeedEmblem(), kFaceOn); }

}  // namespace icons

// A new icon has to be added to this list as well, or it can be drawn by a direct call but not
// found as an asset.
void RegisterIcons() {
  using namespace icons;
  // The elements are pointers to functions, so all of them must keep the same signature, without
  // parameters and returning a Sprite, for the list's type to be deduced.
  for (const auto icon :
       {LevelUpPoint, Wood,        IronOre, GoldOre,      Stone,   Iron,     Gold,        BlueCrytal,
        GreenCrytal,  RedCrytal,   Crop,    Plank,        Conch,   Coral,    Startfish,   Egg,
        Coconut,      Map,         Task,    DailyTask,    Rank,    Settings, CameraTurn,  Regrow,
        Axe,          Hammer,      Heart,   Attack,       Trade,   Station,  Island,      LargeIsland,
        Tree,         Gift,        Bullet,  Flamethrower, Missile, Robot,    BrokenRobot, GoldMedal,
        SilverMedal,  BronzeMedal, Speed,   Happy,        Sad,     Song,     Request}) {
    Assets::Register<Sprite>("Icons/" + icon().Name(), icon);
  }
}

}  // namespace velmarin

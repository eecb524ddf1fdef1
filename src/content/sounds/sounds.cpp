/*
 * Publishes the sound makers in the asset store and gives a scene its music and click.
 */
#include "content/sounds/sounds.h"

#include "core/sound_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace sounds {
namespace {

// Holds functions, not clips, so the list itself builds nothing. A sound that is declared but left
// out here still compiles, yet RegisterSounds gives it no key.
constexpr SoundClip (*kAll[])() = {
    Music,    Click,    Switch,   Agree,    Coins,       Reward,    LevelUp, Recruit,   MoodUp,
    MoodDown, Victory,  Defeat,   Wood,     Stone,       Metal,     Crystal, Crop,      Shell,
    Pop,      Chop,     TreeFall, ChestHit, ChestOpen,   Crate,     Appear,  Vanish,    Footstep,
    Splash,   Birds,    Crumble,  Pickaxe,  Dig,         Saw,       Furnace, Hammer,    Repair,
    Gun,      Impact,   Flame,    Laser,    MissileFall, Explosion, SpeedUp, SpeedDown, RobotDown,
    Bow,      ArrowHit, Sword,    Spear,    Throw,       Cannon,    Squash};

}  // namespace
}  // namespace sounds

void RegisterSounds() {
  // The clip made here only supplies the name; the store gets the function. Two clips with the
  // same name would claim the same key.
  for (const auto sound : sounds::kAll) Assets::Register<SoundClip>("Sounds/" + sound().Name(), sound);
  // It is made while the logo shows.
  Audio::Prepare(sounds::Music());
}

void AddSoundManager(Object& parent) {
  parent.AddChild("SoundManager").Add<SoundManager>(sounds::Music(), sounds::Click());
}

}  // namespace velmarin

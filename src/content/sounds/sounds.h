// Every sound of the game. Each is also in the asset store, as a SoundClip under "Sounds/<Name>".
//
// They are balanced against each other: play them at volume 1.
#pragma once

#include "engine/audio/sound_clip.h"

namespace velmarin {

class Object;

void RegisterSounds();
// Gives a scene its SoundManager, with the music and the click.
void AddSoundManager(Object& parent);

namespace sounds {

SoundClip Music();

// The interface.
SoundClip Click();
SoundClip Switch();
SoundClip Agree();
SoundClip Coins();
SoundClip Reward();
SoundClip LevelUp();
SoundClip Recruit();
SoundClip MoodUp();
SoundClip MoodDown();
SoundClip Victory();
SoundClip Defeat();

// Picking up a resource, one for each family. Pop is for eggs, coconuts and anything else.
SoundClip Wood();
SoundClip Stone();
SoundClip Metal();
SoundClip Crystal();
SoundClip Crop();
SoundClip Shell();
SoundClip Pop();

// The island.
SoundClip Chop();
SoundClip TreeFall();
SoundClip ChestHit();
SoundClip ChestOpen();
SoundClip Crate();
SoundClip Appear();
SoundClip Vanish();
SoundClip Footstep();
SoundClip Splash();
SoundClip Birds();
SoundClip Crumble();

// Work.
SoundClip Pickaxe();
SoundClip Dig();
SoundClip Saw();
SoundClip Furnace();
SoundClip Hammer();
SoundClip Repair();

// The robot and its weapons. Flame and Laser are loops.
SoundClip Gun();
SoundClip Impact();
SoundClip Flame();
SoundClip Laser();
SoundClip MissileFall();
SoundClip Explosion();
SoundClip SpeedUp();
SoundClip SpeedDown();
SoundClip RobotDown();

// Battle.
SoundClip Bow();
SoundClip ArrowHit();
SoundClip Sword();
SoundClip Spear();
SoundClip Throw();
SoundClip Cannon();
SoundClip Squash();

}  // namespace sounds
}  // namespace velmarin

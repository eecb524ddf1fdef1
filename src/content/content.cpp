/*
 * Runs the registrars of the content areas one after another and has no logic of its own. They
 * take no arguments and return nothing, so no result is checked between them. RegisterEffects and
 * RegisterMiner, for instance, store builder functions under string keys, and nothing is built
 * until a key is used; RegisterCollidingLayers sets physics masks instead.
 */
#include "content/content.h"

#include "content/battle/arena.h"
#include "content/battle/fighter_templates.h"
#include "content/buildings/farm.h"
#include "content/buildings/quarry.h"
#include "content/colliding_layers.h"
#include "content/effects/effects.h"
#include "content/icons.h"
#include "content/islands/islands.h"
#include "content/map/world_map.h"
#include "content/people/figure.h"
#include "content/people/islanders.h"
#include "content/pickups/pickups.h"
#include "content/props/props.h"
#include "content/scenes/logo.h"
#include "content/scenes/main_camera.h"
#include "content/scenes/main_scene.h"
#include "content/sounds/sounds.h"
#include "content/tables/tables.h"
#include "content/ui/nearby.h"
#include "content/ui/player_panels.h"
#include "content/ui/popups.h"
#include "content/ui/video_buttons.h"
#include "content/ui/villager_ui.h"
#include "content/ui/weapon_ui.h"
#include "content/ui/widgets.h"
#include "content/weapons/supply_crates.h"
#include "content/weapons/weapon_templates.h"

namespace velmarin {

// A new area of content needs its registrar in this list. Without the call its code still
// compiles, and the gap shows only when something asks for one of its keys.
void RegisterContent() {
  RegisterTables();
  RegisterCameraBlends();
  RegisterCollidingLayers();
  RegisterEffects();
  RegisterIcons();
  RegisterIslands();
  RegisterWorldMap();
  RegisterPeople();
  RegisterMiner();
  RegisterFarm();
  RegisterSupplyCrates();
  RegisterIslanders();
  RegisterHumanFirstTips();
  RegisterFighters();
  RegisterArena();
  RegisterCarriedWeapons();
  RegisterAirStrike();
  RegisterWeaponSupplyPanel();
  RegisterWidgets();
  RegisterPlayerNamePanel();
  RegisterPopups();
  RegisterPickups();
  RegisterBirds();
  RegisterGuideArrow();
  RegisterAdClip();
  RegisterMainScene();
  RegisterLogoScene();
  RegisterSounds();
}

}  // namespace velmarin

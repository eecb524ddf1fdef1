// How each kind of resource looks, sounds and is described: the asset "ResourceImageConfig".
#pragma once

#include <map>
#include <string>

#include "core/resources_type.h"
#include "engine/audio/sound_clip.h"
#include "engine/math/color.h"
#include "engine/render/bitmap.h"

namespace velmarin {

struct ResourceImageConfigItem {
  Sprite sprite;
  Color color;
  // Played when it is picked up.
  SoundClip sound;
  std::string title;
  std::string des;

  static void Fields(auto& self, auto&& field) {
    field("sprite", self.sprite);
    field("color", self.color);
    field("sound", self.sound);
    field("title", self.title);
    field("des", self.des);
  }
};

struct ResourceImageConfig {
  std::map<ResourcesType, ResourceImageConfigItem> configDic;

  static void Fields(auto& self, auto&& field) { field("configDic", self.configDic); }
};

}  // namespace velmarin

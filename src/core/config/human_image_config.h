// How each kind of person is pictured and described: the asset "HumanImageConfig".
#pragma once

#include <map>
#include <string>

#include "core/human_type.h"
#include "engine/render/bitmap.h"

namespace velmarin {

struct HumanImageConfigItem {
  Sprite sprite;
  std::string title;
  std::string des;

  static void Fields(auto& self, auto&& field) {
    field("sprite", self.sprite);
    field("title", self.title);
    field("des", self.des);
  }
};

struct HumanImageConfig {
  std::map<HumanType, HumanImageConfigItem> configDic;

  static void Fields(auto& self, auto&& field) { field("configDic", self.configDic); }
};

}  // namespace velmarin

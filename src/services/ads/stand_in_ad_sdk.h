// Stands in for an advertising SDK. Its one video is the template "AdClip"; it has no banners, and contacts
// nobody. To ship real ads, replace stand_in_ad_sdk.cpp with a file that defines AdSdk::Make.
#pragma once

#include "engine/base/per_run.h"

namespace velmarin {

struct StandInAds {
  static constexpr int kClipSeconds = 5;

  // What goes wrong, for as long as it is set.
  enum class Fault { None, Start, Load, Play };
  static inline Fault& fault = PerRun<Fault>(Fault::None);
};

}  // namespace velmarin

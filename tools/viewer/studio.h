// A running engine with a lit lawn, on which things are photographed one at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"
#include "options.h"
#include "support/manual_environment.h"

namespace velmarin {

class Studio {
 public:
  explicit Studio(const ViewerOptions& options);

  // The key itself if it names something, or else all that begin with it.
  std::vector<std::string> KeysMatching(const std::string& key) const;
  // One for each time and angle; a sprite has only one.
  std::vector<Bitmap> PicturesOf(const std::string& key);

 private:
  void Step();
  void Aim(const Bounds& bounds, float yaw);

  const ViewerOptions& options_;
  ManualEnvironment environment_;
  App app_;
  Object& camera_;
};

}  // namespace velmarin

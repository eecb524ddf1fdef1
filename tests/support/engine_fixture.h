// A running engine with an empty scene, for tests of one class.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "support/manual_environment.h"

namespace velmarin {

class EngineFixture : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Frames(int count, double frameTime = kFrame) {
    for (int i = 0; i < count; ++i) {
      environment.Pass(frameTime);
      app.Step();
    }
  }
  void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  ManualEnvironment environment;
  App app{{.version = "1.2.3", .environment = &environment}};
};

}  // namespace velmarin

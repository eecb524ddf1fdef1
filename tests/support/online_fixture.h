// A running engine whose build settings point at a leaderboard server of its own.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/build_settings.h"
#include "engine/base/log.h"
#include "leaderboard/leaderboard_server.h"
#include "support/engine_fixture.h"

namespace velmarin {

class OnlineFixture : public EngineFixture {
 protected:
  using Board = LeaderboardServer::Board;

  OnlineFixture() {
    for (const auto& [name, value] : server.Settings()) Set(name, value);
    Log::SetSink([this](Log::Level, std::string_view line) { log.append(line).push_back('\n'); });
  }
  ~OnlineFixture() override { Log::SetSink({}); }

  static void Set(std::string_view setting, std::string value) {
    ASSERT_TRUE(BuildSettings::Override(setting, std::move(value)));
  }

  // Runs frames in which no game time passes, while the network takes its own. False if it never came true.
  [[nodiscard]] bool Await(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
      Frames(1, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }

  LeaderboardServer server;
  std::string log;
};

}  // namespace velmarin

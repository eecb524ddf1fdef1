// Serves boards full of invented players until it is stopped:
//
//   velmarin-leaderboard [PORT [VERSION [IMPORTANCE]]]
//
// It prints the settings that point the game at it, in the form that the driver takes. The newest version of
// the game is 1.0.0 unless given, as 110 for 1.1.0; importance 4 makes an update that cannot be put off.
#include <array>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <unistd.h>

#include "leaderboard/leaderboard_server.h"

namespace velmarin {
namespace {

using Board = LeaderboardServer::Board;

// Leaves the last place on the full board to the real player.
void AddInventedPlayers(LeaderboardServer& server, int version, int importance) {
  constexpr int kFellers = 999;
  constexpr int kBuilders = 40;
  constexpr std::array kHomes{"绿岛", "樱花", "麦田", "椰风", "雪山", "海边", "星空"};
  constexpr std::array kTrades{"樵夫", "船长", "小机器人", "旅人", "工匠", "猫"};
  for (int i = 0; i < kFellers; ++i) {
    const std::string id = fmt::format("invented{}", i);
    const std::string name =
        fmt::format("{}{}{}", kHomes[i % kHomes.size()], kTrades[i % kTrades.size()], i * 37 % 100);
    server.Add(Board::Trees, {id, 24000 / (i + 4), 0, name});
    if (i < kBuilders) server.Add(Board::Tower, {id, 120 / (i + 4), 0, name});
  }
  server.Add(Board::Version, {"Torvane_Android", version, importance, "example.org-velmarin"});
}

}  // namespace
}  // namespace velmarin

int main(int argc, char** argv) {
  const auto number = [argc, argv](int place, int fallback) {
    return argc > place ? static_cast<int>(std::strtol(argv[place], nullptr, 10)) : fallback;
  };
  velmarin::LeaderboardServer server(number(1, 0));
  if (!server.IsListening()) {
    fmt::print(stderr, "The leaderboard server cannot listen on that port\n");
    return EXIT_FAILURE;
  }
  velmarin::AddInventedPlayers(server, number(2, 100), number(3, 0));
  for (const auto& [name, value] : server.Settings()) fmt::print("--set {}={} ", name, value);
  fmt::print("\n");
  std::fflush(stdout);
  pause();
}

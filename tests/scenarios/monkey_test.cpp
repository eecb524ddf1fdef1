// For a longer spell, or another one:
//
//   MONKEY_MINUTES=60 MONKEY_SEED=7 build-asan/velmarin-tests --gtest_filter='Monkey*'
#include "support/monkey.h"

#include <cstdlib>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace velmarin {
namespace {

// A save well into the game, with large stocks, an army and four islands, so that the monkey can
// start far beyond a new game.
constexpr auto kLateSave = R"({
  "GameResources": {"allResources": {"-1": 60, "0": 900000, "1": 9000, "2": 9000, "3": 90000, "10": 9000,
    "11": 9000, "12": 900, "13": 900, "14": 900, "20": 90000, "30": 90000, "100": 90, "101": 90, "102": 90,
    "103": 90, "104": 90}},
  "PlayerData": {"level": 8, "health": 1300},
  "PlayerArmy": {"0": 6, "1": 6, "2": 4, "3": 4},
  "MapTileData": {"0,0,0": {"visableDistance": 2, "level": 4}, "2,0,-2": {"visableDistance": 2, "level": 2},
    "0,0,2": {"visableDistance": 2, "level": 2}, "-2,0,-1": {"visableDistance": 1, "level": 3}},
  "TotalGamePlayData": {"playTime": 90000, "cutDownTreeCount": 12000}})";

// An unset variable gives the fallback; a value that does not begin with a number makes std::stoi
// throw, which fails the test.
int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : otherwise;
}

// The same seed feeds the scenario and the monkey and is printed after the run, so the same
// choices can be asked for again.
int Seed() { return FromEnvironment("MONKEY_SEED", 1); }

void LetLoose(Scenario& game) {
  Monkey monkey(game, Seed());
  // Play takes seconds: the default of 3 minutes gives 180.
  monkey.Play(60.0 * FromEnvironment("MONKEY_MINUTES", 3));
  fmt::print("Seed {}: {:.1f} minutes of play, {} different controls tapped, weapons started: {}\n", Seed(),
             Monkey::SecondsRun() / 60, monkey.ControlsTapped(), monkey.WeaponsStarted());
}

TEST(MonkeyTest, CannotBreakANewGame) {
  Scenario game(Scenario::FreshSave{}, {.seed = Seed()});
  LetLoose(game);
}

TEST(MonkeyTest, CannotBreakALateGame) {
  Scenario game(kLateSave, {.seed = Seed()});
  LetLoose(game);
}

}  // namespace
}  // namespace velmarin

// Plays the game from standard input, one command a line. See docs/testing.md.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

#include "drive/arguments.h"
#include "drive/commands.h"
#include "support/harness.h"

namespace velmarin {
namespace {

constexpr std::string_view kUsage =
    "usage: velmarin-drive --data DIR [--size 540x960] [--clock 2026-03-02T09:00:00] [--seed N]\n"
    "                      [--insets TOP,BOTTOM] [--state FILE.json] [--set NAME=VALUE]...";

// An option given twice keeps its last value, while --set adds up over different names.
void ReadOption(std::string_view name, const std::string& value, HarnessOptions& options) {
  if (name == "--data") {
    options.dataFolder = value;
  } else if (name == "--size") {
    options.screenSize = Arguments(value).Size();
  } else if (name == "--insets") {
    const std::size_t comma = value.find(',');
    if (comma == std::string::npos) throw HarnessError("--insets takes TOP,BOTTOM");
    // Arguments only views the cut-out piece, which lives until the end of this statement, so it
    // has to be read right here.
    options.topInset = Arguments(value.substr(0, comma)).Integer();
    options.bottomInset = Arguments(value.substr(comma + 1)).Integer();
  } else if (name == "--clock") {
    const std::optional<DateTime> clock = ParseDateTime(value);
    if (!clock) throw HarnessError(fmt::format("\"{}\" is not a date and time", value));
    options.clock = *clock;
  } else if (name == "--seed") {
    options.seed = Arguments(value).Seed();
  } else if (name == "--state") {
    std::ifstream file(value);
    // Reading up to a null character takes in the whole file, line breaks and all. An empty file
    // fails like one that cannot be opened.
    if (!std::getline(file, options.state, '\0')) throw HarnessError("cannot read " + value);
  } else if (name == "--set") {
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos) throw HarnessError("--set takes NAME=VALUE");
    // Only the first equals sign splits, so a=b=c sets a to "b=c".
    options.settings[value.substr(0, equals)] = value.substr(equals + 1);
  } else {
    throw HarnessError(fmt::format("unknown option {}\n{}", name, kUsage));
  }
}

HarnessOptions ReadOptions(std::span<char*> words) {
  // Set before the options are read, so --set can override it.
  HarnessOptions options{.settings = {{"developer_tools", "on"}}, .echoesLog = true};
  // Options come as pairs of name and value, so an odd count means that a word is missing or too
  // many.
  if (words.size() % 2 != 0) throw HarnessError(std::string(kUsage));
  for (std::size_t i = 0; i < words.size(); i += 2) ReadOption(words[i], words[i + 1], options);
  if (options.dataFolder.empty()) throw HarnessError(std::string(kUsage));
  // Checked after the loop because --size may follow --insets. On a height of 960, insets of 500
  // and 460 are refused, as nothing would be left between them.
  if (std::min(options.topInset, options.bottomInset) < 0 ||
      options.topInset + options.bottomInset >= options.screenSize.y) {
    throw HarnessError("the insets cannot be negative, and must leave some of the screen");
  }
  return options;
}

void Drive(Harness& game) {
  App::QuitOnSignals();
  // Both checks come before getline, so that after a quit the driver does not wait for another
  // line. The end of the input also ends the loop.
  for (std::string line; game.IsRunning() && !App::IsQuitRequested() && std::getline(std::cin, line);) {
    if (line.ends_with('\r')) line.pop_back();
    // Blank lines get no answer. The flush lets a program at the other end of a pipe read each
    // answer before it sends the next command.
    if (!Arguments(line).IsEmpty()) std::cout << RunCommand(game, line) << std::endl;
  }
}

}  // namespace
}  // namespace velmarin

int main(int argc, char** argv) {
  try {
    // Built inside the try, so a bad option prints its message and exits with failure. A failed
    // command does not get here, as RunCommand answers it.
    velmarin::Harness game(velmarin::ReadOptions({argv + 1, argv + argc}));
    velmarin::Drive(game);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

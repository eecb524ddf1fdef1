/*
 * Runs typed commands that add a resource or call for a random supply. A line passes from the
 * field to InputCommand, which trims it and checks the slash, then to NormalCommand, which picks
 * the command. A line that fits neither is dropped without a word.
 */
#include "control/command.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "control/game_control.h"
#include "engine/base/text.h"
#include "engine/ui/text_field.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr std::string_view kAdd = "/增加 ";
constexpr std::string_view kDropSupply = "/武器补给";

struct NamedResource {
  std::string_view name;
  ResourcesType type;
};

using enum ResourcesType;
constexpr auto kResources = std::to_array<NamedResource>({
    {"木头", Wood},
    {"铁矿石", IronOre},
    {"金矿石", GoldOre},
    {"铁块", Iron},
    {"金块", Gold},
    {"蓝宝石", BlueCrytal},
    {"绿宝石", GreenCrytal},
    {"红宝石", RedCrytal},
    {"木板", Plank},
    {"海螺", Conch},
    {"珊瑚", Coral},
    {"海星", Startfish},
    {"鸟蛋", Egg},
    {"升级点", LevelUpPoint},
});

// After each removal the search resumes at the same index, so text that closes up there is
// examined too. `unwanted` must not be empty, or the loop would not end.
std::string Without(std::string_view text, std::string_view unwanted) {
  std::string rest(text);
  for (auto at = rest.find(unwanted); at != std::string::npos; at = rest.find(unwanted, at)) {
    rest.erase(at, unwanted.size());
  }
  return rest;
}

void AddResource(std::string_view command) {
  const std::string arguments = Without(command, kAdd);
  // For "/增加 木头 50" the arguments are "木头 50", which gives two words. The words are views into
  // `arguments`, which must outlive them.
  const std::vector<std::string_view> words = Split(arguments, ' ');
  if (words.size() != 2) return;
  const auto resource = std::ranges::find(kResources, words[0], &NamedResource::name);
  // Text that is no number counts as 0, and is refused below with zero and negatives.
  const int count = ParseInt(words[1]).value_or(0);
  if (count <= 0 || resource == kResources.end()) return;
  Game().AddGameResource(resource->type, count, false);
  Ui().ShowFloatText(Without(command, "/"));
}

}  // namespace

void Command::OnStart() {
  for (const Ref<TextField>& input : {commanInput, commandInput}) {
    if (input) input->onEndEdit.Listen(*this, [](const std::string& line) { InputCommand(line); });
  }
}

void Command::InputCommand(std::string_view command) {
  command = Trimmed(command);
  if (command.starts_with('/')) NormalCommand(command);
}

void Command::NormalCommand(std::string_view command) {
  if (command.find(kAdd) != std::string_view::npos) return AddResource(command);
  if (command.find(kDropSupply) != std::string_view::npos) Game().SetRandomSupply();
}

}  // namespace velmarin

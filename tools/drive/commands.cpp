#include "drive/commands.h"

#include <functional>
#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "support/harness.h"

namespace velmarin {
namespace {

using Json = nlohmann::ordered_json;
using Command = std::function<Json(Harness&, Arguments&)>;

// Reads every argument, each with its reader, before `act` is called: a malformed command does nothing.
template <class Act, class... Readers>
Command Takes(Act act, Readers... readers) {
  return [=](Harness& game, Arguments& arguments) -> Json {
    const std::tuple<Harness&, std::invoke_result_t<Readers, Arguments&>...> values{
        game, std::invoke(readers, arguments)...};
    arguments.ExpectEnd();
    if constexpr (std::is_void_v<decltype(std::apply(act, values))>) {
      std::apply(act, values);
      return Json::object();
    } else {
      return std::apply(act, values);
    }
  };
}

int OptionalFinger(Arguments& arguments) { return arguments.IsEmpty() ? 0 : arguments.Integer(); }

const std::map<std::string_view, Command>& Commands() {
  static const std::map<std::string_view, Command> kCommands{
      {"wait", Takes(&Harness::Wait, &Arguments::Seconds)},
      {"sleep", Takes(&Harness::Sleep, &Arguments::Seconds)},
      {"tap", Takes(&Harness::Tap, &Arguments::ScreenPoint, OptionalFinger)},
      {"press", Takes(&Harness::Press, &Arguments::ScreenPoint, OptionalFinger)},
      {"move", Takes(&Harness::Move, &Arguments::ScreenPoint, OptionalFinger)},
      {"release", Takes(&Harness::Release, OptionalFinger)},
      {"shot", Takes(&Harness::Shot, &Arguments::Text)},
      {"resize", Takes(&Harness::Resize, &Arguments::Size)},
      {"away", Takes(&Harness::Away, &Arguments::Number)},
      {"restart", Takes(&Harness::Restart, &Arguments::Number)},
      {"quit", Takes(&Harness::Quit)},
  };
  return kCommands;
}

}  // namespace

std::string RunCommand(Harness& game, std::string_view line) {
  Json answer{{"ok", true}};
  try {
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw HarnessError(fmt::format("unknown command \"{}\"", name));
    answer.update(command->second(game, arguments));
  } catch (const HarnessError& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace velmarin

/*
 * Turns a line into a call: the first word picks an entry of the table, whose readers convert the
 * remaining words for a Harness method or a function here. What that returns is merged into an
 * answer that starts as ok. A HarnessError at any step becomes a failed answer instead, while
 * other exceptions pass through to the caller.
 */
#include "drive/commands.h"

#include <functional>
#include <map>
#include <tuple>

#include "drive/arguments.h"
#include "drive/reports.h"
#include "support/harness.h"

namespace velmarin {
namespace {

using Command = std::function<Answer(Harness&, Arguments&)>;

// Reads every argument, each with its reader, before `act` is called: a malformed command does nothing.
template <class Act, class... Readers>
Command Takes(Act act, Readers... readers) {
  return [=](Harness& game, Arguments& arguments) -> Answer {
    // The braces matter: they make the readers run from left to right, in the order of the words.
    // The game comes first in the tuple, so std::apply can call a Harness method on it.
    const std::tuple<Harness&, std::invoke_result_t<Readers, Arguments&>...> values{
        game, std::invoke(readers, arguments)...};
    arguments.ExpectEnd();
    if constexpr (std::is_void_v<decltype(std::apply(act, values))>) {
      std::apply(act, values);
      return Answer::object();
    } else {
      return std::apply(act, values);
    }
  };
}

// Must be the last reader, since it goes by whether anything is left: "tap 10 20" uses finger 0,
// "tap 10 20 1" finger 1.
int OptionalFinger(Arguments& arguments) { return arguments.IsEmpty() ? 0 : arguments.Integer(); }

void Stick(Harness& game, double horizontal, double vertical) {
  // Each axis is limited by itself, so 3 counts as 1.
  game.Stick(glm::clamp(Vec2(horizontal, vertical), -1.0f, 1.0f));
}

void Walk(Harness& game, double x, double z) { game.WalkTo({x, 0, z}); }

void Enter(Harness& game, int x, int z) { game.Enter({x, 0, z}); }

void Place(Harness& game, double x, double z) { game.Place({x, z}); }

const std::map<std::string_view, Command>& Commands() {
  // Text takes the rest of the line, spaces included, so a command that uses it can have no
  // argument after it.
  static const std::map<std::string_view, Command> kCommands{
      {"wait", Takes(&Harness::Wait, &Arguments::Seconds)},
      {"sleep", Takes(&Harness::Sleep, &Arguments::Seconds)},
      {"tap", Takes(&Harness::Tap, &Arguments::ScreenPoint, OptionalFinger)},
      {"press", Takes(&Harness::Press, &Arguments::ScreenPoint, OptionalFinger)},
      {"move", Takes(&Harness::Move, &Arguments::ScreenPoint, OptionalFinger)},
      {"release", Takes(&Harness::Release, OptionalFinger)},
      {"stick", Takes(Stick, &Arguments::Number, &Arguments::Number)},
      {"type", Takes(&Harness::Type, &Arguments::Text)},
      {"click", Takes(&Harness::TapOn, &Arguments::Text)},
      {"walk", Takes(Walk, &Arguments::Number, &Arguments::Number)},
      {"enter", Takes(Enter, &Arguments::Integer, &Arguments::Integer)},
      {"place", Takes(Place, &Arguments::Number, &Arguments::Number)},
      {"ui", Takes(ReportWidgets)},
      {"find", Takes(ReportObjects, &Arguments::Word)},
      {"state", Takes(ReportState)},
      {"stats", Takes(ReportStats)},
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
  Answer answer{{"ok", true}};
  try {
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw HarnessError(fmt::format("unknown command \"{}\"", name));
    answer.update(command->second(game, arguments));
  } catch (const HarnessError& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Without indentation the answer stays on one line. Invalid UTF-8 is replaced, because dump
  // would otherwise throw, and out here nothing would turn that into an answer.
  return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace velmarin

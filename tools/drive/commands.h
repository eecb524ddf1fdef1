// The driver's commands. docs/testing.md lists them.
#pragma once

#include <string>
#include <string_view>

namespace velmarin {

class Harness;

// Carries out one line and returns its answer: one line of JSON, also when the command fails.
std::string RunCommand(Harness& game, std::string_view line);

}  // namespace velmarin

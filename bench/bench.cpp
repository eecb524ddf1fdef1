/*
 * Keeps the registry of benches, runs the chosen ones and prints a table row per figure. Bench
 * constructors fill the registry before main starts, and main then walks it in the order of names.
 * Groups that share the process write to one Report; a group of its own process runs in a second
 * copy of the program, whose exit status brings its misses back to that Report. The sum of misses
 * decides how the program exits.
 */
#include "bench.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace velmarin {
namespace {

struct Group {
  std::function<void(Report&)> run;
  Bench::Process process;
};

// A static inside the function is built on first use. The Bench constants of other files are
// constructed in no fixed order, so a plain global might not exist yet when they register. Several
// groups may share a name.
auto& Benches() {
  static std::multimap<std::string, Group> benches;
  return benches;
}

constexpr std::string_view kOwnProcess = "--own-process";

// Runs the group in a new process of this program, which prints its rows and exits with its misses.
int MissesInOwnProcess(const std::string& name) {
  // Rows still in the buffer would otherwise come out after those of the child.
  std::fflush(stdout);
  // The argument array takes pointers to mutable characters, hence the copies in strings.
  std::string program = "/proc/self/exe";
  std::string option(kOwnProcess);
  std::string group = name;
  std::array<char*, 4> arguments{program.data(), option.data(), group.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  // A failed start, a failed wait and a death by signal all count as one miss, so a crash can't
  // pass for success.
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    fmt::print("  the process of its own did not finish\n");
    return 1;
  }
  return WEXITSTATUS(status);
}

// Three significant digits below 1000, whole numbers from there on, where three digits would turn
// to exponents: 0.01234 gives 0.0123 and 200000 stays 200000.
std::string Quantity(double value, std::string_view unit) {
  const std::string number =
      std::abs(value) >= 1000 ? fmt::format("{:.0f}", value) : fmt::format("{:.3g}", value);
  return unit.empty() ? number : fmt::format("{} {}", number, unit);
}

void PrintRow(std::string_view what, std::string_view figure, std::string_view aim,
              std::string_view verdict) {
  fmt::print("  {:<66} {:>12}  {:<14} {}\n", what, figure, aim, verdict);
  std::fflush(stdout);
}

}  // namespace

// A figure equal to its aim passes. NaN compares false and so counts as missed.
void Report::AtMost(std::string_view what, double figure, double aim, std::string_view unit) {
  Judge(what, figure, unit, "≤ " + Quantity(aim, unit), figure <= aim);
}

void Report::AtLeast(std::string_view what, double figure, double aim, std::string_view unit) {
  Judge(what, figure, unit, "≥ " + Quantity(aim, unit), figure >= aim);
}

void Report::Note(std::string_view what, double figure, std::string_view unit) {
  PrintRow(what, Quantity(figure, unit), "", "");
}

void Report::Judge(std::string_view what, double figure, std::string_view unit, std::string_view aim,
                   bool isMet) {
  if (!isMet) ++misses_;
  PrintRow(what, Quantity(figure, unit), aim, isMet ? "ok" : "MISSED");
}

Bench::Bench(std::string_view name, std::function<void(Report&)> run, Process process) {
  Benches().emplace(name, Group{std::move(run), process});
}

double Milliseconds(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMilliseconds(int runs, const Action& work) {
  std::vector<double> times(std::max(runs, 1));
  for (double& time : times) time = Milliseconds(work);
  return Percentile(std::move(times), 50);
}

// Takes a copy, so the caller's order survives the sort. The index is rounded down and kept below
// the size: of 600 figures, 50 picks index 300 and 99 picks 594. An empty list makes at() throw.
double Percentile(std::vector<double> figures, int percent) {
  std::ranges::sort(figures);
  return figures.at(std::min(figures.size() * percent / 100, figures.size() - 1));
}

}  // namespace velmarin

// Runs the benches whose names hold the first argument, or all. Fails if an aim is missed.
int main(int argc, char** argv) {
  using namespace velmarin;
  Log::SetEnabled(false);
  Report report;
  if (argc > 2 && argv[1] == kOwnProcess) {
    // The name must match exactly here, and groups of that name which share a process are left to
    // the parent.
    for (auto [group, end] = Benches().equal_range(argv[2]); group != end; ++group) {
      if (group->second.process == Bench::Process::Own) group->second.run(report);
    }
    // An exit status keeps only 8 bits, so 256 misses would read as 0 without the cap.
    return std::min(report.Misses(), 100);
  }

  const std::string_view wanted = argc > 1 ? argv[1] : "";
  PrintRow("", "figure", "aim", "");
  // The child runs all own-process groups of a name at once. Equal names are neighbours in the
  // map, so remembering the last one is enough to start a single child for them.
  std::string spawned;
  for (const auto& [name, group] : Benches()) {
    // An empty argument is found in every name, which selects all.
    if (name.find(wanted) == std::string::npos) continue;
    fmt::print("{}\n", name);
    if (group.process == Bench::Process::Shared) {
      group.run(report);
    } else if (std::exchange(spawned, name) != name) {
      report.AddMisses(MissesInOwnProcess(name));
    }
  }
  return report.Misses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

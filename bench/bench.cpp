#include "bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace velmarin {
namespace {

auto& Benches() {
  static std::multimap<std::string, std::function<void(Report&)>> benches;
  return benches;
}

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

Bench::Bench(std::string_view name, std::function<void(Report&)> run) {
  Benches().emplace(name, std::move(run));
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

double Percentile(std::vector<double> figures, int percent) {
  std::ranges::sort(figures);
  return figures.at(std::min(figures.size() * percent / 100, figures.size() - 1));
}

}  // namespace velmarin

// Runs the benches whose names hold the first argument, or all. Fails if an aim is missed.
int main(int argc, char** argv) {
  using namespace velmarin;
  const std::string_view wanted = argc > 1 ? argv[1] : "";
  Log::SetEnabled(false);
  Report report;
  PrintRow("", "figure", "aim", "");
  for (const auto& [name, run] : Benches()) {
    if (name.find(wanted) == std::string::npos) continue;
    fmt::print("{}\n", name);
    run(report);
  }
  return report.Misses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Any file in this folder adds rows to the one table that `./dev bench` prints:
//
//   const Bench kBench("physics", [](Report& report) {
//     BareEngine engine;
//     report.AtMost("a frame of 160 bodies", MedianMilliseconds(100, [&] { engine.Frame(); }), 1, "ms");
//   });
//
// For the whole game, make a Harness in place of the BareEngine.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/app/app.h"
#include "support/manual_environment.h"

namespace velmarin {

class Report {
 public:
  // Each prints a row.
  void AtMost(std::string_view what, double figure, double aim, std::string_view unit = "");
  void AtLeast(std::string_view what, double figure, double aim, std::string_view unit = "");
  // A figure without an aim.
  void Note(std::string_view what, double figure, std::string_view unit = "");

  int Misses() const { return misses_; }
  void AddMisses(int misses) { misses_ += misses; }

 private:
  void Judge(std::string_view what, double figure, std::string_view unit, std::string_view aim, bool isMet);

  int misses_ = 0;
};

// Registers a group of rows under a name, by which it can be run alone. A group of its own process starts
// in a new one, which holds nothing that another group left: no models, and nothing of the graphics driver's.
struct Bench {
  enum class Process { Shared, Own };

  Bench(std::string_view name, std::function<void(Report&)> run, Process process = Process::Shared);
};

// A running engine with an empty scene.
struct BareEngine {
  void Frame() {
    environment.Pass(1.0 / 60);
    app.Step();
  }

  ManualEnvironment environment;
  App app{{.environment = &environment}};
};

double Milliseconds(const Action& work);
double MedianMilliseconds(int runs, const Action& work);
double Percentile(std::vector<double> figures, int percent);

// How often `work` calls operator new on this thread.
std::size_t AllocationsIn(const Action& work);

}  // namespace velmarin

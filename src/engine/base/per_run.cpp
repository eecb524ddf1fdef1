/*
 * Lists the paired functions that build and destroy per-run values, and runs them in order and in
 * reverse.
 */
#include "engine/base/per_run.h"

#include <utility>
#include <vector>

namespace velmarin {
namespace {

struct Entry {
  std::function<void()> build;
  std::function<void()> destroy;
};

// Initialised at compile time, so Enrol can be called while other static variables are being
// initialised.
constinit std::vector<Entry> entries;

}  // namespace

void RunState::Enrol(std::function<void()> build, std::function<void()> destroy) {
  entries.push_back({std::move(build), std::move(destroy)});
}

void RunState::BuildAll() {
  for (const Entry& entry : entries) entry.build();
}

void RunState::DestroyAll() {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->destroy();
}

}  // namespace velmarin

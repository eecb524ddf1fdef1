#include "engine/base/ref.h"

#include <vector>

#include "engine/base/log.h"

namespace velmarin {
namespace {

// These outlive a run of the game, so that a handle kept from one run is still empty in the next.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

bool Identity::Exists() const { return generation != 0 && generations[slot] == generation; }

Trackable::Trackable() {
  if (freeSlots.empty()) {
    freeSlots.push_back(generations.size());
    generations.push_back(1);
  }
  identity_ = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Trackable::~Trackable() {
  ++generations[identity_.slot];
  freeSlots.push_back(identity_.slot);
}

void FailOnEmptyRef() { Log::Fatal("an empty Ref was used: its target was never set, or is destroyed"); }

}  // namespace velmarin

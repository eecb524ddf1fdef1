// A worker who hacks at the stone pits around it.
#pragma once

#include "actors/people/worker.h"

namespace velmarin {

class Miner final : public Worker {
 private:
  void OnStart() override;
  bool IsWork(const Object& candidate) const override;
  void Strike(Object& pit) override;
};

}  // namespace velmarin

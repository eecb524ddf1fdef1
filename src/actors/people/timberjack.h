// A hired hand who fells the trees of its terrace.
#pragma once

#include "actors/people/worker.h"

namespace velmarin {

class Timberjack final : public Worker {
 private:
  bool IsWork(const Object& candidate) const override;
  void Strike(Object& tree) override;
};

}  // namespace velmarin

// The saved record of the villagers' requests.
#pragma once

#include <vector>

namespace velmarin {

struct HumanTaskData {
  int randomTaskIndex = 0;
  std::vector<int> completeMainTask;

  static void Fields(auto& self, auto&& field) {
    field("randomTaskIndex", self.randomTaskIndex);
    field("completeMainTask", self.completeMainTask);
  }
};

}  // namespace velmarin

// Pools of projectiles and effects that exist for as long as any fighter of a kind needs them.
#pragma once

#include <string>
#include <vector>

namespace velmarin {

class SharedPools {
 public:
  // The members that have joined and not yet left.
  int instantiateCount = 0;

  // Makes a pool for each template key that has none yet, named after the key.
  void Join(std::initializer_list<std::string> keys);
  // The last to leave removes all the pools, with whatever they have handed out.
  void Leave();

 private:
  std::vector<std::string> names_;
};

}  // namespace velmarin

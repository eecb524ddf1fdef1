// Tells the player of a newer version of the game, which it learns from an entry on a leaderboard of its own.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace velmarin {

class AppUpdateChecker : public Component {
 public:
  struct NetVersonData {
    // The version's digits run together: 123 for 1.2.3.
    int verson = 0;
    int importance = 0;
    // The store link as the service holds it, with "-" for each "/".
    std::string path;
    std::string url;
  };

  // The name of the version record.
  std::string appName = "Torvane_Android";
  bool isAutoCheck = true;
  bool isChecking = false;

  // Both do nothing while a check is under way. The first speaks up only about a newer version.
  void AutoCheckVerson();
  void CheckVerson();

  static std::string GetVersonString(int netVerson);

 private:
  void OnStart() override;

  Routine GetLatestVerson(bool isShowResult);
  static void OfferUpdate(const NetVersonData& record);
};

}  // namespace velmarin

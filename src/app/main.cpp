/*
 * Launches the game in a window and runs it until it quits.
 */
#include "app/launch.h"
#include "engine/app/platform.h"

int main() {
  using namespace velmarin;
  const auto app = LaunchGame({.dataFolder = Platform::DataFolder(kGameName), .hasWindow = true});
  App::QuitOnSignals();
  app->Run();
}

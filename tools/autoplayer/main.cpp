// velmarin-playthrough [SEED]: plays the game from a fresh save to its end, by touch alone, and prints when
// each milestone fell. Fails if one is not reached, or is late, or if the game logs an error.
#include <cstdlib>

#include "autoplayer/campaign.h"

int main(int argc, char** argv) {
  using namespace velmarin;
  Hands hands(argc > 1 ? std::atoll(argv[1]) : 1);
  std::vector<std::string> failures;
  try {
    Campaign(hands).Play();
  } catch (const std::runtime_error& error) {
    failures.push_back(fmt::format("gave up: {}", error.what()));
  }
  for (const std::string& missed : hands.MissedMilestones()) failures.push_back(missed);
  for (const std::string& error : hands.LoggedErrors()) failures.push_back("the game logged: " + error);

  for (const std::string& failure : failures) fmt::print("{}\n", failure);
  if (failures.empty()) fmt::print("The game was played to its end.\n");
  return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

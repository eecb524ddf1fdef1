/*
 * Draws random names from the configured lists and turns a name into text without surrounding
 * blanks.
 */
#include "core/config/random_human_name.h"

#include "engine/math/random.h"

namespace velmarin {

std::string HumanName::ToString(bool isEN) const {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::string text = isEN ? firstName.firstName_EN : firstName.firstName;
  // If the text is all blanks the search gives npos, and npos + 1 is 0, so everything is erased.
  text.erase(text.find_last_not_of(kBlanks) + 1);
  return text.erase(0, text.find_first_not_of(kBlanks));
}

HumanName RandomHumanName::GetRandomName() const {
  HumanName name;
  // An empty list leaves its half of the name blank.
  if (!firstNames.empty()) name.firstName = Random().Pick(firstNames);
  if (!lastNames.empty()) name.lastName = Random().Pick(lastNames);
  return name;
}

}  // namespace velmarin

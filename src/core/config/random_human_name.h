// The names that people are given: the asset "RandomHumanName".
#pragma once

#include <string>
#include <vector>

namespace velmarin {

// Both spellings of one name travel together, so the language can be chosen when the name is
// shown, through the isEN argument of HumanName::ToString.
struct HumanFirstName {
  std::string firstName;
  std::string firstName_EN;

  static void Fields(auto& self, auto&& field) {
    field("firstName", self.firstName);
    field("firstName_EN", self.firstName_EN);
  }
};

struct HumanLastName {
  std::string lastName;
  std::string lastName_EN;

  static void Fields(auto& self, auto&& field) {
    field("lastName", self.lastName);
    field("lastName_EN", self.lastName_EN);
  }
};

// Pairs two entries that were drawn separately. Unlike them it has no Fields.
struct HumanName {
  HumanFirstName firstName;
  HumanLastName lastName;

  // People go by their first name alone.
  std::string ToString(bool isEN = false) const;
};

struct RandomHumanName {
  std::vector<HumanFirstName> firstNames;
  std::vector<HumanLastName> lastNames;

  // The halves are picked independently, so any first name can meet any last name.
  HumanName GetRandomName() const;

  static void Fields(auto& self, auto&& field) {
    field("firstNames", self.firstNames);
    field("lastNames", self.lastNames);
  }
};

}  // namespace velmarin

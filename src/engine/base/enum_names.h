// The names of an enumeration's members, for tables, asset keys and the console.
//
// An enumeration takes part by declaring `EnumMembers<E> MembersOf(E)` beside itself.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace velmarin {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

template <class E>
using EnumMembers = std::span<const EnumMember<E>>;

template <class E>
concept NamedEnum = requires(E value) { MembersOf(value); };

// Empty for a number that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
  for (const auto& member : MembersOf(value)) {
    if (member.value == value) return member.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> FromName(std::string_view name) {
  for (const auto& member : MembersOf(E{})) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace velmarin

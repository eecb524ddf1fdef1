// JSON documents, and the kinds of C++ value that have a JSON form. Heavy: include it from .cpp files.
//
// A record names its fields once, for both reading and writing:
//
//   static void Fields(auto& self, auto&& field) {
//     field("level", self.level);
//   }
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/result.h"

namespace velmarin {

// Its objects keep the order of their members.
using Json = nlohmann::ordered_json;

// Far deeper than anything the game writes or reads, and shallow enough for the stack.
constexpr int kDeepestJson = 512;

// A failure says where the syntax is wrong, or that arrays and objects nest deeper than kDeepestJson.
// Everything read from outside the program passes here.
Result<Json> ParseJson(std::string_view text);
// On one line, with any invalid UTF-8 replaced.
std::string JsonText(const Json& json);

template <class T>
concept Record = requires(T& record) { T::Fields(record, [](const char*, auto&) {}); };

// A map, or a list of pairs where the order matters. Its JSON form is an object.
template <class T>
concept PairRange = requires(T& range) { range.begin()->second; };

}  // namespace velmarin

// MD5 digests of a text, written in several ways. For telling texts apart, never for keeping a secret.
#pragma once

#include <string>
#include <string_view>

namespace velmarin {

class CryptoMD5 {
 public:
  // As Base64.
  static std::string ToMD5(std::string_view strs);
  // As upper-case hexadecimal digits: all 32, or the middle 16.
  static std::string Get32MD5One(std::string_view source);
  static std::string Get16MD5One(std::string_view source);
  // For a text in the platform's own encoding, which is UTF-8 wherever the game runs.
  static std::string Get32MD5Two(std::string_view source) { return Get32MD5One(source); }
  static std::string Get16MD5Two(std::string_view source) { return Get16MD5One(source); }
};

}  // namespace velmarin

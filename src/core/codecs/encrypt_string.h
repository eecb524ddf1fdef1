// Disguises a text under a key of four characters, with DES. It keeps out the curious and nobody else.
#pragma once

#include <string>
#include <string_view>

#include "core/build_settings.h"
#include "engine/base/result.h"

namespace velmarin {

class EncryptString {
 public:
  // The default key, and the characters that random keys are drawn from.
  static const std::string& Key() { return BuildSettings::Current().desKey; }
  static const std::string& randomchars() { return BuildSettings::Current().desKeyAlphabet; }
  static std::string GetRandomKey();

  // The cipher text is Base64.
  static Result<std::string> Encrypt(std::string_view str, std::string_view encryptKey);
  static Result<std::string> Decrypt(std::string_view str, std::string_view encryptKey);
};

}  // namespace velmarin

// Encrypts a file's bytes under a password, so that any later change to them is noticed (AES-256-GCM).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace velmarin {

class FileCipher {
 public:
  // Derives the key, which is the slow part: keep the cipher.
  explicit FileCipher(std::string_view password);

  Result<std::string> Seal(std::string_view plain) const;
  Result<std::string> Open(std::string_view sealed) const;

 private:
  std::array<unsigned char, 32> key_{};
};

}  // namespace velmarin

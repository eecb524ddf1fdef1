/*
 * Writes an MD5 digest as Base64 or as hexadecimal digits.
 */
#include "core/codecs/crypto_md5.h"

#include <fmt/core.h>

#include "core/codecs/primitives.h"

namespace velmarin {

std::string CryptoMD5::ToMD5(std::string_view strs) { return ToBase64(Md5(strs)); }

std::string CryptoMD5::Get32MD5One(std::string_view source) {
  std::string digits;
  // The unsigned type keeps bytes from 0x80 up from being formatted as negative numbers.
  for (const unsigned char byte : Md5(source)) digits += fmt::format("{:02X}", byte);
  return digits;
}

std::string CryptoMD5::Get16MD5One(std::string_view source) { return Get32MD5One(source).substr(8, 16); }

}  // namespace velmarin

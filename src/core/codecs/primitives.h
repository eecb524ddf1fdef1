// The encodings and ciphers that the codecs are made of. Bytes travel in strings.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace velmarin {

std::string ToBase64(std::string_view bytes);
Result<std::string> FromBase64(std::string_view text);

// 16 bytes.
std::string Md5(std::string_view bytes);

enum class CipherDirection { Decrypt = 0, Encrypt = 1 };

// Cipher-block chaining with PKCS #7 padding. The key and the vector are 8 bytes each.
Result<std::string> DesCbc(CipherDirection direction, std::string_view key, std::string_view vector,
                           std::string_view input);
// Electronic codebook without padding. The key is 16 bytes, and the input a multiple of that.
Result<std::string> Aes128Ecb(CipherDirection direction, std::string_view key, std::string_view input);

}  // namespace velmarin

/*
 * Encrypts by writing the text as little-endian UTF-16, running DES in CBC mode over it and
 * encoding the result as Base64; decrypting takes the same steps backwards. The key is written as
 * UTF-16 too, but big-endian, and doubles as the initial vector, so equal texts under equal keys
 * give equal results. Swapping either byte order would make existing cipher texts unreadable.
 */
#include "core/codecs/encrypt_string.h"

#include <bit>

#include "core/codecs/primitives.h"
#include "engine/base/utf8.h"
#include "engine/math/random.h"

namespace velmarin {
namespace {

// Four characters of two bytes each fill the eight bytes of a DES key.
constexpr int kKeyLength = 4;

// UTF-16 writes a character beyond its first plane as two surrogates of ten bits each.
constexpr char32_t kPlaneSize = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateRange = 0x400;

std::string ToUtf16(std::string_view text, std::endian order) {
  std::string bytes;
  const auto append = [&bytes, order](char32_t unit) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit);
    bytes.append(order == std::endian::big ? std::string{high, low} : std::string{low, high});
  };
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < kPlaneSize) {
      append(character);
    } else {
      // For U+1F600 the rest is 0xF600, which splits into 0x3D and 0x200 and so gives D83D and
      // DE00.
      append(kHighSurrogate + (character - kPlaneSize) / kSurrogateRange);
      append(kLowSurrogate + (character - kPlaneSize) % kSurrogateRange);
    }
  }
  return bytes;
}

Result<std::string> FromLittleEndianUtf16(std::string_view bytes) {
  const Failure notText{"the decrypted bytes are not a text"};
  const auto take = [&bytes] {
    // Without the casts, a byte from 0x80 up could be sign-extended and spoil the upper bits.
    const char32_t unit = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
    bytes.remove_prefix(2);
    return unit;
  };
  // The subtraction is unsigned, so a unit below the range wraps to a huge number and one
  // comparison checks both ends.
  const auto isSurrogate = [](char32_t unit, char32_t kind) { return unit - kind < kSurrogateRange; };
  // Has to come first, as take always removes two bytes.
  if (bytes.size() % 2 != 0) return notText;
  std::string text;
  while (!bytes.empty()) {
    char32_t character = take();
    if (isSurrogate(character, kLowSurrogate)) return notText;
    if (isSurrogate(character, kHighSurrogate)) {
      // A missing second half becomes 0, which the next check rejects.
      const char32_t low = bytes.empty() ? 0 : take();
      if (!isSurrogate(low, kLowSurrogate)) return notText;
      character = kPlaneSize + (character - kHighSurrogate) * kSurrogateRange + (low - kLowSurrogate);
    }
    AppendCharacter(text, character);
  }
  return text;
}

Result<std::string> RunDes(CipherDirection direction, std::string_view keyText, std::string_view input) {
  const std::string key = ToUtf16(keyText, std::endian::big);
  return DesCbc(direction, key, /*vector=*/key, input);
}

}  // namespace

std::string EncryptString::GetRandomKey() {
  std::string key;
  // With no characters to draw from, the key stays empty.
  for (int i = 0; i < kKeyLength && !randomchars().empty(); ++i) key += Random().Pick(randomchars());
  return key;
}

Result<std::string> EncryptString::Encrypt(std::string_view str, std::string_view encryptKey) {
  const auto bytes = RunDes(CipherDirection::Encrypt, encryptKey, ToUtf16(str, std::endian::little));
  return bytes ? ToBase64(*bytes) : bytes;
}

Result<std::string> EncryptString::Decrypt(std::string_view str, std::string_view encryptKey) {
  Result<std::string> bytes = FromBase64(str);
  if (bytes) bytes = RunDes(CipherDirection::Decrypt, encryptKey, *bytes);
  return bytes ? FromLittleEndianUtf16(*bytes) : bytes;
}

}  // namespace velmarin

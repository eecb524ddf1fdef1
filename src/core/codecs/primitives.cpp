/*
 * Wraps OpenSSL's Base64, MD5, DES and AES calls so that they take and return strings. Both
 * ciphers go through RunCipher, which checks the key and vector lengths, runs the whole input in
 * one go and turns a failed step into a Failure. Outputs are made large enough for the library to
 * write into and then cut to the length that was really produced.
 */
#include "core/codecs/primitives.h"

#include <algorithm>
#include <memory>

#include <openssl/evp.h>

namespace velmarin {
namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

Result<std::string> RunCipher(const EVP_CIPHER* cipher, CipherDirection direction, std::string_view key,
                              std::string_view vector, bool isPadded, std::string_view input) {
  // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so a short key would
  // be read past its end. AES-128 needs 16 and no vector; triple DES needs 24 and a vector of 8.
  if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher) ||
      std::ssize(vector) != EVP_CIPHER_get_iv_length(cipher)) {
    return Failure{"the key has the wrong length"};
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding can add up to one block: 8 bytes under DES encrypt to 16.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int size = 0;
  int tailSize = 0;
  // The order matters: padding can be set once the cipher is, and must be set before the final
  // step. That step writes behind the first size bytes, and without padding it fails if part of a
  // block is left over.
  const bool isDone =
      context &&
      EVP_CipherInit(context.get(), cipher, Bytes(key), Bytes(vector), static_cast<int>(direction)) == 1 &&
      EVP_CIPHER_CTX_set_padding(context.get(), isPadded) == 1 &&
      EVP_CipherUpdate(context.get(), Room(output), &size, Bytes(input), static_cast<int>(input.size())) ==
          1 &&
      EVP_CipherFinal(context.get(), Room(output) + size, &tailSize) == 1;
  if (!isDone) return Failure{"the data has the wrong length or padding"};
  output.resize(size + tailSize);
  return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // The extra byte is for the terminating zero that the library writes. For 4 bytes the room is 9,
  // cut to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

Result<std::string> FromBase64(std::string_view text) {
  // The library takes "=" anywhere and skips blanks, and counts the padding as decoded bytes.
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Everything from the first character that is no digit; empty if there is none. The check below
  // lets it be nothing, "=" or "==", so a blank or a misplaced "=" is refused.
  const std::string_view padding = text.substr(std::min(text.find_first_not_of(kDigits), text.size()));
  std::string bytes(text.size() / 4 * 3, '\0');
  if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding) ||
      EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size())) < 0) {
    return Failure{"the text is not Base64"};
  }
  // "QQ==" decodes into 3 bytes, of which the 2 that stand for padding are dropped.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

std::string Md5(std::string_view bytes) {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  EVP_Digest(bytes.data(), bytes.size(), Room(digest), &size, EVP_md5(), nullptr);
  digest.resize(size);
  return digest;
}

Result<std::string> DesCbc(CipherDirection direction, std::string_view key, std::string_view vector,
                           std::string_view input) {
  // Triple DES under one key three times is DES, and unlike DES it needs no legacy module on the device.
  const std::string tripled = std::string(key).append(key).append(key);
  // An 8-byte key triples to the 24 bytes that RunCipher demands; a key of another length does
  // not, and is refused there.
  return RunCipher(EVP_des_ede3_cbc(), direction, tripled, vector, /*isPadded=*/true, input);
}

Result<std::string> Aes128Ecb(CipherDirection direction, std::string_view key, std::string_view input) {
  return RunCipher(EVP_aes_128_ecb(), direction, key, {}, /*isPadded=*/false, input);
}

}  // namespace velmarin

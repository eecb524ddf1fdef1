#include "engine/storage/file_cipher.h"

#include <limits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/log.h"

namespace velmarin {
namespace {

// A sealed file is the signature, a nonce, the tag and the cipher text. The signature names this layout.
constexpr std::string_view kSignature = "OVK1";
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kNonceAt = kSignature.size();
constexpr std::size_t kTagAt = kNonceAt + kNonceSize;
constexpr std::size_t kTextAt = kTagAt + kTagSize;

// The password ships inside the program, so a salt for each file or more rounds would protect nothing.
constexpr std::string_view kSalt = "Velmarin player files";
constexpr int kKeyRounds = 1000;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }
unsigned char* Bytes(char* text) { return reinterpret_cast<unsigned char*>(text); }

// Encrypting fills in `tag`; decrypting checks it.
bool RunCipher(Direction direction, const unsigned char* key, const char* nonce, char* tag,
               std::string_view input, char* output) {
  if (input.size() > std::numeric_limits<int>::max()) return false;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owner.get();
  const bool isEncrypting = direction == Direction::Encrypt;
  int size = 0;
  return context &&
         EVP_CipherInit(context, EVP_aes_256_gcm(), key, Bytes(nonce), static_cast<int>(direction)) == 1 &&
         EVP_CipherUpdate(context, Bytes(output), &size, Bytes(input.data()),
                          static_cast<int>(input.size())) == 1 &&
         (isEncrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
         EVP_CipherFinal(context, Bytes(output) + size, &size) == 1 &&
         (!isEncrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

}  // namespace

FileCipher::FileCipher(std::string_view password) {
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(kSalt.data()), kSalt.size(),
                        kKeyRounds, EVP_sha256(), static_cast<int>(key_.size()), key_.data()) != 1) {
    Log::Fatal("the cryptography library cannot derive a key");
  }
}

Result<std::string> FileCipher::Seal(std::string_view plain) const {
  std::string sealed(kSignature);
  sealed.resize(kTextAt + plain.size());
  // Not from the Environment: a nonce must be new even when a run is repeated from the same seed.
  if (RAND_bytes(Bytes(&sealed[kNonceAt]), kNonceSize) != 1 ||
      !RunCipher(Direction::Encrypt, key_.data(), &sealed[kNonceAt], &sealed[kTagAt], plain,
                 &sealed[kTextAt])) {
    return Failure{"it cannot be encrypted"};
  }
  return sealed;
}

Result<std::string> FileCipher::Open(std::string_view sealed) const {
  if (sealed.size() < kTextAt || !sealed.starts_with(kSignature)) return Failure{"it is not a sealed file"};
  std::string tag(sealed.substr(kTagAt, kTagSize));
  std::string plain(sealed.size() - kTextAt, '\0');
  if (!RunCipher(Direction::Decrypt, key_.data(), &sealed[kNonceAt], tag.data(), sealed.substr(kTextAt),
                 plain.data())) {
    return Failure{"it has been altered, or was written under another password"};
  }
  return plain;
}

}  // namespace velmarin

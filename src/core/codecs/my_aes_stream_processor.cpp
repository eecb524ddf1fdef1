/*
 * Decrypts bytes as they are read from a wrapped stream, or encrypts them as they are written to
 * one, in buffers of up to 4096 bytes. Each buffer is a separate Aes128Ecb call, which works
 * because electronic codebook carries nothing from one block to the next and 4096 is a multiple of
 * 16. The processor derives the key on first use, and each stream keeps its own copy.
 */
#include "core/codecs/my_aes_stream_processor.h"

#include <utility>

#include "core/codecs/primitives.h"

namespace velmarin {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kBufferSize = 256 * kBlockSize;

// The private buffer is listed before std::istream, so it is constructed before the stream is
// given a pointer to it.
class DecryptingStream final : private std::streambuf, public std::istream {
 public:
  DecryptingStream(std::istream& source, std::string key)
      : std::istream(this), source_(source), key_(std::move(key)) {}

 private:
  int underflow() override {
    buffer_.resize(kBufferSize);
    buffer_.resize(source_.read(buffer_.data(), kBufferSize).gcount());
    const Result<std::string> plain = Aes128Ecb(CipherDirection::Decrypt, key_, buffer_);
    // A short last read is fine on a block boundary: 32 bytes decrypt, but 20 bytes fail and set
    // badbit.
    if (!plain || source_.bad()) setstate(badbit);
    buffer_ = plain ? *plain : "";
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    // Where char is signed, a byte of 0xFF would become -1 without the cast and pass for the end.
    return buffer_.empty() ? EOF : static_cast<unsigned char>(buffer_.front());
  }

  std::istream& source_;
  std::string key_;
  std::string buffer_;
};

class EncryptingStream final : private std::streambuf, public std::ostream {
 public:
  EncryptingStream(std::ostream& target, std::string key)
      : std::ostream(this), target_(target), key_(std::move(key)) {}
  ~EncryptingStream() override {
    // Rounds up to whole blocks: 20 bytes become 32, 32 stay 32, and an empty buffer stays empty.
    buffer_.resize((buffer_.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    WriteBuffer();
  }

 private:
  // No put area is set, so each character arrives here. As sync is not overridden, flush() leaves
  // the held bytes where they are.
  int overflow(int character) override {
    if (character != EOF) buffer_ += static_cast<char>(character);
    return buffer_.size() < kBufferSize || WriteBuffer() ? 0 : EOF;
  }

  bool WriteBuffer() {
    const Result<std::string> sealed = Aes128Ecb(CipherDirection::Encrypt, key_, std::exchange(buffer_, {}));
    return sealed && target_ << *sealed;
  }

  std::ostream& target_;
  std::string key_;
  std::string buffer_;
};

}  // namespace

const MyAESStreamProcessor::Cipher& MyAESStreamProcessor::Algorithm() {
  if (!algorithm_) algorithm_ = Cipher{Md5(Key())};
  return *algorithm_;
}

std::unique_ptr<std::istream> MyAESStreamProcessor::CreateReadStream(std::istream& input,
                                                                     std::string_view /*id*/) {
  return std::make_unique<DecryptingStream>(input, Algorithm().key);
}

std::unique_ptr<std::ostream> MyAESStreamProcessor::CreateWriteStream(std::ostream& input,
                                                                      std::string_view /*id*/) {
  return std::make_unique<EncryptingStream>(input, Algorithm().key);
}

}  // namespace velmarin

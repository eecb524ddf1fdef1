// Streams that encrypt and decrypt packaged content: AES in electronic-codebook mode with zero padding.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/build_settings.h"

namespace velmarin {

// The streams must not outlive the ones they wrap. Every piece of content has the same key, whatever its id.
class MyAESStreamProcessor {
 public:
  // This mode has no use for an initialisation vector.
  struct Cipher {
    // The MD5 digest of Key, as that is too short for AES.
    std::string key;
  };

  static const std::string& Key() { return BuildSettings::Current().contentKey; }
  const Cipher& Algorithm();

  // Gives back the padding too. It turns bad if the input ends inside a block.
  std::unique_ptr<std::istream> CreateReadStream(std::istream& input, std::string_view id);
  // The last block is padded and written when the stream is destroyed.
  std::unique_ptr<std::ostream> CreateWriteStream(std::ostream& input, std::string_view id);

 private:
  std::optional<Cipher> algorithm_;
};

}  // namespace velmarin

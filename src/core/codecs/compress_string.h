// GZip compression, of bytes and of texts as Base64.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace velmarin {

class CompressString {
 public:
  // An empty text stays empty both ways.
  static std::string GZipCompressString(std::string_view rawString);
  static Result<std::string> GZipDecompressString(std::string_view zippedString);

  static std::string Compress(std::string_view rawData);
  static Result<std::string> Decompress(std::string_view zippedData);

  static std::string GetStringByDataset(std::string_view ds) { return GZipCompressString(ds); }
  static Result<std::string> GetDatasetByString(std::string_view value) {
    return GZipDecompressString(value);
  }
};

}  // namespace velmarin

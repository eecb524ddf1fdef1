/*
 * Packs bytes as GZip and unpacks them by driving zlib through one loop that serves both
 * directions. The text versions wrap this in Base64, so the result can be stored as plain text.
 * Bad input to unpacking comes back as a Failure, while a failed compression is treated as fatal.
 */
#include "core/codecs/compress_string.h"

#include <array>

#define ZLIB_CONST
#include <zlib.h>

#include "core/codecs/primitives.h"
#include "engine/base/log.h"

namespace velmarin {
namespace {

// Adding 16 to the window size is how zlib is asked for a GZip header.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

// Runs `step` (deflate or inflate) over all of `input`.
Result<std::string> Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 1024> chunk{};
  int status = Z_OK;
  // Input that is cut short cannot make this spin: once inflate can get no further it returns
  // Z_BUF_ERROR, which ends the loop.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    // avail_out is the room left over, so with 24 bytes free only the first 1000 are appended.
    output.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  if (status != Z_STREAM_END) return Failure{"the data is not GZip, or is cut short"};
  return output;
}

}  // namespace

std::string CompressString::GZipCompressString(std::string_view rawString) {
  return rawString.empty() ? "" : ToBase64(Compress(rawString));
}

Result<std::string> CompressString::GZipDecompressString(std::string_view zippedString) {
  if (zippedString.empty()) return std::string();
  const Result<std::string> bytes = FromBase64(zippedString);
  return bytes ? Decompress(*bytes) : bytes;
}

std::string CompressString::Compress(std::string_view rawData) {
  // The zeroed fields tell zlib to use its own allocator.
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
  // All the input is there from the start, so Z_FINISH is right from the first call.
  const Result<std::string> zipped = Pump(stream, deflate, Z_FINISH, rawData);
  deflateEnd(&stream);
  if (!zipped) Log::Fatal("there is no memory left to compress in");
  return *zipped;
}

Result<std::string> CompressString::Decompress(std::string_view zippedData) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindow);
  Result<std::string> raw = Pump(stream, inflate, Z_NO_FLUSH, zippedData);
  inflateEnd(&stream);
  return raw;
}

}  // namespace velmarin

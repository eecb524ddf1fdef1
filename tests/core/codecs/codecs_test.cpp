/*
 * Checks the text, hash, cipher and bit helpers against fixed results from common command-line
 * tools, so that the stored formats stay readable outside the game. Most tests pair a known result
 * or a round trip with damaged input, which has to come back as an empty result or a bad stream.
 */
#include <iterator>
#include <sstream>

#include "core/codecs/byte_tool.h"
#include "core/codecs/compress_string.h"
#include "core/codecs/crypto_md5.h"
#include "core/codecs/encrypt_string.h"
#include "core/codecs/my_aes_stream_processor.h"
#include "core/codecs/primitives.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using CodecsTest = EngineFixture;

TEST_F(CodecsTest, GzipReadsWhatTheToolWritesAndRefusesBrokenData) {
  // printf 'Velmarin 群岛' | gzip -n | base64
  const std::string zipped = "H4sIAAAAAAAAAwtLzclNLMrMU3i+b8nTTbMBN/s4sA8AAAA=";
  EXPECT_EQ(*CompressString::GZipDecompressString(zipped), "Velmarin 群岛");
  EXPECT_EQ(CompressString::GZipCompressString("Velmarin 群岛"), zipped);
  EXPECT_EQ(CompressString::GZipCompressString(""), "");
  EXPECT_EQ(*CompressString::GZipDecompressString(""), "");

  // Random bytes hardly compress, so this covers output about as large as its input.
  std::string noise;
  while (noise.size() < 5000) noise += static_cast<char>(Random().Next());
  EXPECT_EQ(*CompressString::Decompress(CompressString::Compress(noise)), noise);

  // The first 40 of 48 characters are still valid Base64 but lose the last 5 bytes, inside the
  // gzip trailer; dropping one character leaves 47, not a multiple of four; the last is Base64
  // without a gzip header.
  for (const std::string& broken : {zipped.substr(0, 40), zipped.substr(1), ToBase64("plain text")}) {
    EXPECT_FALSE(CompressString::GZipDecompressString(broken)) << broken;
  }
  for (const char* text : {"A", "A===", "====", "AA=A", "AA A", "AA?="})
    EXPECT_FALSE(FromBase64(text)) << text;
}

TEST_F(CodecsTest, Md5AgreesWithTheTools) {
  // printf 群岛 | md5sum; printf abc | openssl md5 -binary | base64
  EXPECT_EQ(CryptoMD5::Get32MD5One("群岛"), "2181F10E5D498EBF8026654FA59FB035");
  // The short form is the middle 16 of the 32 hex digits.
  EXPECT_EQ(CryptoMD5::Get16MD5One("abc"), "3CD24FB0D6963F7D");
  EXPECT_EQ(CryptoMD5::ToMD5("abc"), "kAFQmDzST7DWlj99KOF/cg==");
}

TEST_F(CodecsTest, DesAgreesWithTheToolAndRefusesBadKeysAndPadding) {
  // printf 'Hi 群岛😀' | iconv -t UTF-16LE | openssl enc -des-cbc -K 0031003200410042 -iv 0031003200410042 -a
  const std::string sealed = "eSxsCJBkNXQozlWZJl5y2Q==";
  EXPECT_EQ(*EncryptString::Encrypt("Hi 群岛😀", "12AB"), sealed);
  EXPECT_EQ(*EncryptString::Decrypt(sealed, "12AB"), "Hi 群岛😀");
  // Padding turns even an empty text into one full block, which is why decrypting "" fails below
  // while this round trip works.
  const std::string key = EncryptString::GetRandomKey();
  EXPECT_EQ(*EncryptString::Decrypt(*EncryptString::Encrypt("", key), key), "");

  // Four characters make the eight bytes of a DES key in UTF-16, so any other length is refused.
  for (const char* badKey : {"", "123", "12345"}) EXPECT_FALSE(EncryptString::Encrypt("text", badKey));
  // In turn: no block at all, 3 bytes instead of 8, a whole block with wrong padding, and text
  // that does not decode.
  for (const char* broken : {"", "AAAA", "AAAAAAAAAAA=", "not Base64"}) {
    EXPECT_FALSE(EncryptString::Decrypt(broken, "12AB")) << broken;
  }
}

TEST_F(CodecsTest, ContentStreamsAgreeWithTheToolAndNoticeACutBlock) {
  ASSERT_TRUE(BuildSettings::Override("content_key", "TESTKEY1"));
  MyAESStreamProcessor processor;
  const auto encrypt = [&processor](const std::string& plain) {
    std::ostringstream sealed;
    *processor.CreateWriteStream(sealed, "id") << plain;
    // The write stream was a temporary that died with the statement above, so its zero-filled last
    // block has to be in the buffer by now.
    return sealed.str();
  };
  // The text and 15 zero bytes | openssl enc -aes-128-ecb -nopad -K <the MD5 of TESTKEY1> -a
  EXPECT_EQ(ToBase64(encrypt("seventeen letters")), "8snH9PM7mpAQyYnFL/FH5Wg8DVUmbZxQjAznNEPvKoc=");

  // 0xFF catches a buffer that returns signed characters, where the byte would look like end of
  // file. 9999 bytes fill 625 blocks but for one, so the reader also returns one padding zero.
  const std::string large(9999, '\xFF');
  std::istringstream whole(encrypt(large));
  const auto reader = processor.CreateReadStream(whole, "id");
  EXPECT_EQ(std::string(std::istreambuf_iterator(*reader), {}), large + '\0');
  EXPECT_FALSE(reader->bad());

  // 17 letters make two blocks, 32 bytes; 20 leave the second one incomplete.
  std::istringstream cut(encrypt("seventeen letters").substr(0, 20));
  const auto cutReader = processor.CreateReadStream(cut, "id");
  cutReader->get();
  EXPECT_TRUE(cutReader->bad());
}

TEST_F(CodecsTest, BitsCountFromTheMostSignificant) {
  EXPECT_EQ(ByteTool::ByteToString(5), "00000101");
  EXPECT_EQ(ByteTool::SetBit(0, 0, 1), 128);
  EXPECT_EQ(ByteTool::SetBit(255, 7, 0), 254);
  // A bit value other than 0 or 1 gives 0, and an index past 7 gives -1 below.
  EXPECT_EQ(ByteTool::SetBit(255, 0, 2), 0);
  EXPECT_EQ(ByteTool::GetBit(128, 0), 1);
  EXPECT_EQ(ByteTool::GetBit(1, 8), -1);
}

}  // namespace
}  // namespace velmarin

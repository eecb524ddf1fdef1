// The bits of a byte, counted from the most significant (0) to the least (7).
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

namespace velmarin {

class ByteTool {
 public:
  static std::string ByteToString(std::uint8_t b) { return Bits(b).to_string(); }

  // 0 for a position outside the byte, or a value other than 0 and 1.
  static std::uint8_t SetBit(std::uint8_t byTargetByte, int nTargetPos, int nValue) {
    if (!IsPosition(nTargetPos) || (nValue != 0 && nValue != 1)) return 0;
    return static_cast<std::uint8_t>(Bits(byTargetByte).set(kLast - nTargetPos, nValue == 1).to_ulong());
  }
  // -1 for a position outside the byte.
  static int GetBit(std::uint8_t byTargetByte, int nTargetPos) {
    return IsPosition(nTargetPos) ? Bits(byTargetByte).test(kLast - nTargetPos) : -1;
  }

 private:
  static constexpr int kLast = 7;
  using Bits = std::bitset<kLast + 1>;

  static constexpr bool IsPosition(int position) { return position >= 0 && position <= kLast; }
};

}  // namespace velmarin

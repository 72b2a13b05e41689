#pragma once
// The inverse of DecodeLine: writes a record line as a stored line of the
// product database under a given selector and key. Used by the tool that
// builds the shipped ProductsEnc.dat and by the tests of the decoder.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "product/product_database.h"

namespace lnc {

// The selector decides which key characters stand before the body and which
// after it; the key is applied to the pairs in turn, key character 1 first.
struct LineKey {
    std::uint8_t selector = 0;
    std::array<unsigned char, kKeyLength> key{};  // key characters 1 to 8
};

// Because the code wraps by 255, some bytes have two pair values that decode
// to them (a pair of 0 and of 255 can give the same byte). Which one to write.
enum class PairChoice { Low, High };

// The pair value (0 to 255) that decodes to byte b under key code k, at an odd
// pair (1st, 3rd, ...: subtract) or an even one (add); no value when there is
// none: byte 255 at an odd pair and byte 0 at an even pair, unless k is 0.
std::optional<int> EncodePair(unsigned char b, unsigned char k, bool subtract, PairChoice choice);

// The stored line of a record line: selector as two upper-case hexadecimal
// digits, the key characters taken from the front, the body of upper-case
// pairs, the key characters taken from the back. No value when a byte cannot
// be written under this key (see EncodePair). DecodeLine of the result gives
// the record line back.
std::optional<std::string> EncodeLine(std::string_view recordLine, const LineKey& key, PairChoice choice);

}  // namespace lnc

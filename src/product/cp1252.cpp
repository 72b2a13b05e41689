/*
 * Converts between Windows-1252 bytes and UTF-8. Decoding maps each byte to one code point,
 * through the 32-entry table for 0x80-0x9F and as itself otherwise, then encodes that code point.
 * Encoding reads the UTF-8 one code point at a time and finds its byte, directly for ASCII and
 * 0xA0-0xFF, and otherwise by searching the same table. Both directions share the table, so a
 * change to it changes both.
 */
#include "product/cp1252.h"

#include <array>
#include <cstdint>

namespace lnc {
namespace {

// U+FFFD: what an undefined byte of the code page reads as.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Unicode of the bytes 0x80-0x9F; every other byte is its own code point.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, kReplacementCharacter, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kReplacementCharacter, 0x017D, kReplacementCharacter,
    kReplacementCharacter, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kReplacementCharacter, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char byte) {
    // The index is byte - 0x80, so the table's order is the byte order.
    if (byte >= 0x80 && byte <= 0x9F) return kHighControlRange[byte - 0x80];
    return byte;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The next code point of a UTF-8 text, advancing pos; no value for a
// malformed, overlong or surrogate sequence.
std::optional<char32_t> nextCodePoint(std::string_view s, std::size_t& pos) {
    // The caller keeps pos below s.size(), so the lead byte is in range.
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off at the end of the text is malformed.
    if (pos + length > s.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[pos + k]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    pos += length;
    return cp;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char c : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = nextCodePoint(utf8, pos);
        if (!cp) return std::nullopt;
        // Code points in 0xA0-0xFF are written as the same byte, for example U+00E9 as 0xE9.
        if (*cp < 0x80 || (*cp >= 0xA0 && *cp <= 0xFF)) {
            out += static_cast<char>(*cp);
            continue;
        }
        bool found = false;
        for (std::size_t k = 0; k < kHighControlRange.size(); ++k) {
            // U+FFFD fills the undefined slots, so it must never match, or it would write an
            // undefined byte.
            if (kHighControlRange[k] == *cp && *cp != kReplacementCharacter) {
                out += static_cast<char>(0x80 + k);
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    return out;
}

}  // namespace lnc

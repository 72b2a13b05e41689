#include "product/product_encoder.h"

#include <algorithm>

namespace lnc {
namespace {

// The code wraps by 255 (see DecodeLine).
constexpr int kWrap = 255;
constexpr int kByteMax = 255;

constexpr std::array<char, 16> kHexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

void appendHex(std::string& out, int value) {
    out += kHexDigits[static_cast<std::size_t>(value >> 4)];
    out += kHexDigits[static_cast<std::size_t>(value & 0x0F)];
}

bool inByteRange(int v) { return v >= 0 && v <= kByteMax; }

}  // namespace

std::optional<int> EncodePair(unsigned char b, unsigned char k, bool subtract, PairChoice choice) {
    // Decoding gives m = h - k (odd pair) or h + k (even pair), then adds 255
    // below 0 or takes 255 off above 255. Each branch of that rule has at
    // most one h; a candidate counts only if it really falls in its branch.
    std::optional<int> plain, wrapped;
    if (subtract) {
        const int h1 = b + k;          // h - k = b, no wrap: needs h - k >= 0
        if (inByteRange(h1)) plain = h1;
        const int h2 = b + k - kWrap;  // h - k + 255 = b: needs h - k < 0
        if (inByteRange(h2) && h2 - k < 0) wrapped = h2;
    } else {
        const int h1 = b - k;          // h + k = b, no wrap: needs h + k <= 255
        if (inByteRange(h1)) plain = h1;
        const int h2 = b - k + kWrap;  // h + k - 255 = b: needs h + k > 255
        if (inByteRange(h2) && h2 + k > kByteMax) wrapped = h2;
    }
    if (plain && wrapped) return choice == PairChoice::Low ? std::min(*plain, *wrapped) : std::max(*plain, *wrapped);
    return plain ? plain : wrapped;
}

std::optional<std::string> EncodeLine(std::string_view recordLine, const LineKey& key, PairChoice choice) {
    std::string body;
    body.reserve(recordLine.size() * 2);
    bool subtract = false;
    std::size_t i = 0;
    for (char c : recordLine) {
        subtract = !subtract;
        i = i % kKeyLength + 1;
        const auto h = EncodePair(static_cast<unsigned char>(c), key.key[i - 1], subtract, choice);
        if (!h) return std::nullopt;
        appendHex(body, *h);
    }

    // The decoder takes key character n for n = 8 down to 1, from the front
    // when bit 8 - n of the selector is set (mask character n), else from the
    // back; so the front holds them in the order taken and the back in the
    // reverse order, the first taken being the last character of the line.
    std::string front, back;
    for (std::size_t n = kKeyLength; n >= 1; --n) {
        const bool fromFront = (key.selector >> (kKeyLength - n)) & 1U;
        const char kc = static_cast<char>(key.key[n - 1]);
        if (fromFront)
            front += kc;
        else
            back.insert(back.begin(), kc);
    }

    std::string stored;
    stored.reserve(kSelectorLength + kKeyLength + body.size());
    appendHex(stored, key.selector);
    stored += front;
    stored += body;
    stored += back;
    return stored;
}

}  // namespace lnc

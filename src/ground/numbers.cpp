/*
 * Converts between doubles and the text of fields, under one decimal mark shared by the whole
 * process. NormalizeDecimal turns the other of '.' and ',' into the current mark, NumericValue
 * reads the text strictly through std::from_chars after rebuilding it in a fixed form, and
 * FieldValue chains the two. IsNumberBeginning and ReadTypedNumber tell unfinished typing apart
 * from text that can never become a number. NumberText writes up to 15 significant digits with no
 * exponent and no trailing zeros, and DisplayText rounds half to even before writing, so every
 * result depends on the mark that was set last.
 */
#include "ground/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace lnc {
namespace {

std::string& separatorStorage() {
    // Starts as "." until SetDecimalSeparator is called.
    static std::string mark = ".";
    return mark;
}

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for
// anything that is not a valid lead byte, so that bad input still advances).
std::size_t utf8Length(unsigned char lead) {
    // Lead bytes F0..F4 start four bytes, E0..EF three and C2..DF two; F5 and above, C0, C1 and
    // continuation bytes count as one.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// The largest number of 15 significant digits that a double can hold. The
// doubles above it would be written, rounded to 15 digits, as
// 1.79769313486232e308: a text beyond every double, which no field could read.
constexpr double kLargestNumberText = 1.79769313486231e308;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const std::string& DecimalSeparator() { return separatorStorage(); }

void SetDecimalSeparator(std::string_view mark) {
    // An empty mark falls back to ".", so the separator is never empty.
    separatorStorage() = mark.empty() ? std::string(".") : std::string(mark);
}

// Takes the character after the first one of a formatted tenth: "0,1" gives ",". It may span
// several bytes, and text of one character gives ".".
std::string DecimalSeparatorFromTenth(std::string_view formattedTenth) {
    if (formattedTenth.empty()) return ".";
    const std::size_t first = utf8Length(static_cast<unsigned char>(formattedTenth[0]));
    if (first >= formattedTenth.size()) return ".";
    const std::size_t second = utf8Length(static_cast<unsigned char>(formattedTenth[first]));
    return std::string(formattedTenth.substr(first, second));
}

std::string NormalizeDecimal(std::string_view text) {
    const std::string& mark = DecimalSeparator();
    // For any mark other than "," the comma is foreign. With the mark "," the text "3.5" becomes
    // "3,5"; text holding both marks ends with two marks and is then not read as a number.
    const char foreign = (mark == ",") ? '.' : ',';
    std::string out;
    out.reserve(text.size() + 4);
    for (char c : text) {
        if (c == foreign)
            out += mark;
        else
            out += c;
    }
    return out;
}

// Blanks and tabs are trimmed and a leading '+' is dropped. The mantissa needs at least one digit
// and at most one mark, and an exponent needs digits: "-" and "1e" fail, and so does anything
// trailing, as in "12 kg". Only digits pass into s, so "inf", "nan" and hexadecimal text are
// refused; a value beyond the double range, such as "1e400", fails in from_chars.
std::optional<double> NumericValue(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    const std::string_view t = text.substr(begin, end - begin);
    const std::string& mark = DecimalSeparator();

    // Rebuild the number in the form std::from_chars reads: [-]digits[.digits][e[-]digits]
    std::string s;
    s.reserve(t.size() + 1);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') s += '-';
        ++i;
    }
    std::size_t digits = 0;
    bool seenMark = false;
    while (i < t.size()) {
        if (isDigit(t[i])) {
            s += t[i++];
            ++digits;
        } else if (!seenMark && t.substr(i, mark.size()) == mark) {
            s += '.';
            seenMark = true;
            i += mark.size();
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            if (t[i] == '-') s += '-';
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) {
            s += t[i++];
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;

    double value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool IsNumeric(std::string_view text) { return NumericValue(text).has_value(); }

std::optional<double> FieldValue(std::string_view text) { return NumericValue(NormalizeDecimal(text)); }

// True only for text that can still become a number: "", " -", "," or "1e-". A finished mantissa
// such as "12" gives false, as does an exponent with digits such as "1e5"; a trailing blank after
// "-" also gives false.
bool IsNumberBeginning(std::string_view typed) {
    const std::string normalized = NormalizeDecimal(typed);
    const std::string_view t = normalized;
    const std::string& mark = DecimalSeparator();
    std::size_t i = 0;
    while (i < t.size() && isBlank(t[i])) ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    bool seenMark = false;
    while (i < t.size()) {
        if (isDigit(t[i])) {
            ++i;
            ++digits;
        } else if (!seenMark && t.substr(i, mark.size()) == mark) {
            seenMark = true;
            i += mark.size();
        } else {
            break;
        }
    }
    // Blanks, a sign and a mark in that order, each optional, but no digit yet.
    if (digits == 0) return i == t.size();
    // A mantissa is a number already, unless an exponent has been started.
    if (i == t.size() || (t[i] != 'e' && t[i] != 'E')) return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    return i == t.size();
}

TypedNumber ReadTypedNumber(std::string_view text) {
    // FieldValue goes first, because IsNumberBeginning is false for complete numbers. "1e" is
    // Unfinished, "abc" NotANumber, and the empty text Unfinished.
    if (FieldValue(text)) return TypedNumber::Numeric;
    return IsNumberBeginning(text) ? TypedNumber::Unfinished : TypedNumber::NotANumber;
}

// Empty or unreadable text counts as 0.
double FieldValueOrZero(std::string_view text) { return FieldValue(text).value_or(0.0); }

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    double scale = 1.0;
    // Zero or negative decimals leave the scale at 1, so the value is rounded to a whole number.
    for (int k = 0; k < decimals; ++k) scale *= 10.0;
    const double scaled = value * scale;
    // Where scaling overflows, the value is returned unrounded.
    if (!std::isfinite(scaled)) return value;
    // The default floating-point environment rounds to nearest, ties to even.
    const double rounded = std::nearbyint(scaled) / scale;
    // Turns a negative zero into 0: -0.004 at 2 decimals gives -0.0 after nearbyint, and 0.0 is
    // returned.
    return rounded == 0.0 ? 0.0 : rounded;
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) return {};
    // Also catches -0.0, which compares equal to 0.
    if (value == 0.0) return "0";
    if (std::fabs(value) > kLargestNumberText) value = std::copysign(kLargestNumberText, value);

    // 15 significant digits in scientific form: [-]d.dddddddddddddde[+-]x
    std::array<char, 64> buf{};
    // Precision 14 in scientific form gives 15 significant digits; 1234.5 becomes
    // "1.23450000000000e+03".
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 14);
    if (ec != std::errc()) return {};
    std::string_view sci(buf.data(), static_cast<std::size_t>(ptr - buf.data()));

    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (isDigit(c)) digits += c;
    // atoi reads the signed exponent, "+03" or "-03".
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // digits d1 d2 ... represent d1.d2d3... x 10^exponent
    std::string intPart, fracPart;
    const int pointAt = exponent + 1;  // digits before the decimal point
    // With the digits "12345" and exponent 3, pointAt is 4 and the text is "1234" then "5". For
    // 0.00125 (digits "125", exponent -3), pointAt is -2, which gives "0" and "00125". Large
    // values such as 1.5e20 are padded with zeros and never written with an exponent.
    if (pointAt <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        intPart = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointAt));
        fracPart = digits.substr(static_cast<std::size_t>(pointAt));
    }
    std::string out;
    if (negative) out += '-';
    out += intPart;
    if (!fracPart.empty()) {
        out += DecimalSeparator();
        out += fracPart;
    }
    return out;
}

// 0.125 at 2 decimals rounds the tie to even, to 0.12, and is written "0.12" with the mark ".".
std::string DisplayText(double value, int decimals) { return NumberText(RoundHalfEven(value, decimals)); }

}  // namespace lnc

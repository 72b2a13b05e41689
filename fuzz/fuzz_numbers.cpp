// Fuzzes the number rules with arbitrary text under each decimal mark: the
// numeric-text rule, the conversion of a field's text, the normalisation of
// the marks, the beginning of a number, and the texts written back for
// whatever converted. No text on screen may read "inf", "nan" or "-0", be
// empty for a number, or read back as another number.
//
// Input: first byte chooses the mark and the decimals shown, the rest is the
// text as typed.

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ground/numbers.h"

using namespace lnc;

namespace {

// ".", ",", and the Arabic decimal separator (two bytes in UTF-8).
const char* const kMarks[] = {".", ",", "\xD9\xAB"};
constexpr int kMarkCount = 3;
// Decimals the windows show (0 for flows, 2 and 3 for most results); a few more
// to reach the rounding of small values.
constexpr int kMaxDecimals = 6;
// A number text keeps 15 significant digits.
constexpr int kSignificantDigits = 15;
// The smallest step between doubles, near zero.
constexpr double kSmallestStep = 4.9406564584124654e-324;

[[noreturn]] void fail(const char* what, std::string_view text, const std::string& shown) {
    std::fprintf(stderr, "fuzz_numbers: %s\n  mark: \"%s\"\n  typed: \"%.*s\"\n  shown: \"%s\"\n", what,
                 DecimalSeparator().c_str(), static_cast<int>(text.size()), text.data(), shown.c_str());
    std::abort();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The numeric-text rule written out on its own: blanks around; optional sign;
// digits with at most one mark, at least one digit; optional exponent (e or
// E, optional sign, digits). On success `ascii` holds the same number in the
// C form for strtod.
bool referenceSyntax(std::string_view text, const std::string& mark, std::string& ascii) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    const std::string_view t = text.substr(b, e - b);
    ascii.clear();
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ascii += t[i++];
    std::size_t digits = 0;
    bool seenMark = false;
    while (i < t.size()) {
        if (isDigit(t[i])) {
            ascii += t[i++];
            ++digits;
        } else if (!seenMark && t.substr(i, mark.size()) == mark) {
            ascii += '.';
            seenMark = true;
            i += mark.size();
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ascii += t[i++];
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ascii += t[i++];
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) {
            ascii += t[i++];
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

// A number text as the windows show it: digits, at most one mark, a leading
// minus only before a number that is not zero, at most `decimals` digits after
// the mark (when given), never empty.
void checkShown(const std::string& shown, std::string_view typed, int decimals) {
    const std::string& mark = DecimalSeparator();
    if (shown.empty()) fail("empty text for a number", typed, shown);
    for (const char* bad : {"inf", "nan", "INF", "NAN", "e", "E"})
        if (shown.find(bad) != std::string::npos) fail("text holds inf, nan or an exponent", typed, shown);
    std::size_t i = 0;
    if (shown[0] == '-') ++i;
    std::size_t digits = 0, nonZero = 0, afterMark = 0;
    bool seenMark = false;
    while (i < shown.size()) {
        if (isDigit(shown[i])) {
            ++digits;
            if (shown[i] != '0') ++nonZero;
            if (seenMark) ++afterMark;
            ++i;
        } else if (!seenMark && shown.compare(i, mark.size(), mark) == 0) {
            seenMark = true;
            i += mark.size();
        } else {
            fail("text holds something else than digits, a minus and the mark", typed, shown);
        }
    }
    if (digits == 0) fail("text without digits", typed, shown);
    if (shown[0] == '-' && nonZero == 0) fail("text reads -0", typed, shown);
    if (seenMark && (afterMark == 0 || shown.back() == '0')) fail("text ends in the mark or a trailing zero", typed, shown);
    if (decimals >= 0 && afterMark > static_cast<std::size_t>(decimals)) fail("more decimals than asked for", typed, shown);
    if (nonZero > 0) {
        // Significant digits: from the first non-zero digit, trailing zeros of an integer part excluded.
        const std::size_t first = shown.find_first_of("123456789");
        std::size_t significant = 0, pendingZeros = 0;
        for (std::size_t k = first; k < shown.size(); ++k) {
            if (!isDigit(shown[k])) continue;
            if (shown[k] == '0') {
                ++pendingZeros;
            } else {
                significant += pendingZeros + 1;
                pendingZeros = 0;
            }
        }
        if (significant > kSignificantDigits) fail("more than 15 significant digits", typed, shown);
    }
}

// How far a text of 15 significant digits may read from the value it was
// written for: half a unit of its 15th digit, and a few steps between doubles
// on either side for the value and the number read back.
double readBackTolerance(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return kSmallestStep;
    const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) - (kSignificantDigits - 1));
    const double step = std::nextafter(magnitude, HUGE_VAL) - magnitude;
    return halfUnit + 4 * step + kSmallestStep;
}

// The text reads back, under the same mark, as the value it was written for.
void checkReadsBack(const std::string& shown, double value, std::string_view typed) {
    const auto back = NumericValue(shown);
    if (!back) fail("a number text is not numeric itself", typed, shown);
    const auto field = FieldValue(shown);
    if (!field || *field != *back) fail("a number text converts differently as a field", typed, shown);
    if (std::fabs(*back - value) > readBackTolerance(value))
        fail("a number text reads back as another number", typed, shown);
}

void checkConverted(double value, std::string_view typed, int decimals) {
    if (!std::isfinite(value)) fail("a conversion gave a value that is not finite", typed, "");

    const std::string plain = NumberText(value);
    checkShown(plain, typed, -1);
    checkReadsBack(plain, value, typed);

    const double rounded = RoundHalfEven(value, decimals);
    if (!std::isfinite(rounded)) fail("rounding gave a value that is not finite", typed, "");
    if (std::fabs(rounded - value) > 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + readBackTolerance(value))
        fail("rounding moved the value by more than half a unit of the last decimal", typed, NumberText(rounded));
    const std::string shown = DisplayText(value, decimals);
    if (shown != NumberText(rounded)) fail("DisplayText differs from the rounded value's text", typed, shown);
    checkShown(shown, typed, decimals);
    checkReadsBack(shown, rounded, typed);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // strtod, the reference below, reads "." whatever the environment says.
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int mark = data[0] % kMarkCount;
    const int decimals = (data[0] / kMarkCount) % (kMaxDecimals + 1);
    const std::string_view typed(reinterpret_cast<const char*>(data + 1), size - 1);
    SetDecimalSeparator(kMarks[mark]);
    const std::string& m = DecimalSeparator();

    // The rule on the text as typed, against the rule written out above.
    const auto value = NumericValue(typed);
    std::string ascii;
    const bool syntax = referenceSyntax(typed, m, ascii);
    if (value && !syntax) fail("numeric, though the rule refuses the text", typed, NumberText(*value));
    if (syntax) {
        // strtod reports ERANGE for a value beyond a double and for one too
        // small for its full precision; those may go either way.
        errno = 0;
        const double expected = std::strtod(ascii.c_str(), nullptr);
        const bool inRange = errno != ERANGE;
        if (value && inRange && *value != expected)
            fail("numeric text converts to another value than strtod gives", typed, NumberText(*value));
        if (!value && inRange) fail("a text the rule accepts and that fits a double was refused", typed, ascii);
    }
    if (value) checkConverted(*value, typed, decimals);

    // The normalised text: the foreign mark gone, the rest untouched.
    const std::string normalized = NormalizeDecimal(typed);
    const char foreign = (m == ",") ? '.' : ',';
    std::size_t foreignCount = 0;
    for (char c : typed) foreignCount += (c == foreign);
    if (normalized.size() != typed.size() + foreignCount * (m.size() - 1))
        fail("NormalizeDecimal changed more than the foreign mark", typed, normalized);
    if (normalized.find(foreign) != std::string::npos) fail("NormalizeDecimal left a foreign mark", typed, normalized);

    // The one conversion of a field's text.
    const auto field = FieldValue(typed);
    if (field != NumericValue(normalized)) fail("FieldValue is not the rule on the normalised text", typed, normalized);
    if (field) checkConverted(*field, typed, decimals);
    if (FieldValueOrZero(typed) != field.value_or(0.0)) fail("FieldValueOrZero differs from FieldValue", typed, "");

    // The beginning of a number: exactly the texts that are no number yet but
    // become one with a digit typed after them. A number is never a beginning,
    // and the field rules keep what is a number or a beginning.
    const bool beginning = IsNumberBeginning(typed);
    std::string completedAscii;
    const bool normalizedSyntax = referenceSyntax(normalized, m, completedAscii);
    const bool completes = referenceSyntax(normalized + "0", m, completedAscii);
    if (beginning && normalizedSyntax) fail("a number counts as the beginning of one", typed, normalized);
    if (!normalizedSyntax && beginning != completes)
        fail(beginning ? "a beginning that no digit completes" : "a text a digit completes is refused", typed,
             normalized);
    const TypedNumber verdict = ReadTypedNumber(typed);
    if ((verdict == TypedNumber::Numeric) != field.has_value() ||
        (verdict == TypedNumber::Unfinished) != (!field && beginning))
        fail("ReadTypedNumber disagrees with FieldValue and IsNumberBeginning", typed, normalized);

    // The mark read from a formatted tenth is never empty, and is one character.
    const std::string fromTenth = DecimalSeparatorFromTenth(typed);
    if (fromTenth.empty() || fromTenth.size() > 4) fail("DecimalSeparatorFromTenth gave no single character", typed, fromTenth);

    SetDecimalSeparator(".");
    return 0;
}

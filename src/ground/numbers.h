#pragma once
// Decimal handling shared by every subsystem: the locale's decimal mark, the
// normalisation of typed numbers, the numeric-text rule, half-to-even rounding
// and the number text written into fields. Plain C++, locale-independent:
// the only locale input is the mark handed to SetDecimalSeparator at start-up.

#include <optional>
#include <string>
#include <string_view>

namespace lnc {

// The decimal mark the user's locale puts between units and tenths, as UTF-8
// (one character, which may take several bytes). "." until start-up sets it.
const std::string& DecimalSeparator();

// Sets the mark once at start-up (tests switch it to run the same cases under
// several marks).
void SetDecimalSeparator(std::string_view mark);

// The mark as found in the locale's text for one tenth ("0.1", "0,1", ...): the
// second character of that text. Returns "." when the text has no second character.
std::string DecimalSeparatorFromTenth(std::string_view formattedTenth);

// A copy of the text with every "foreign" mark replaced by the locale's mark.
// The foreign mark is "." when the locale's mark is ",", and "," otherwise.
std::string NormalizeDecimal(std::string_view text);

// The numeric-text rule, on the text as typed: blanks around are ignored; an
// optional sign; digits with at most one decimal mark (the locale's); an
// optional exponent (e or E, optional sign, digits). The empty text, a lone
// sign, a lone mark, thousands separators, "inf" and "nan" are not numeric, and
// neither is a text whose value does not fit a double.
std::optional<double> NumericValue(std::string_view text);
bool IsNumeric(std::string_view text);

// The one conversion of a field's text to a number for a calculation or an
// average: NormalizeDecimal, then the numeric-text rule.
std::optional<double> FieldValue(std::string_view text);

// The beginning of a number: a text that is not a number yet (after
// NormalizeDecimal, so either mark counts) but becomes one when more
// characters are typed after it. That is, after any leading blanks: nothing,
// a lone sign, a lone mark, a sign with a mark ("-."), or a mantissa with
// digits followed by "e", "e-" or "e+" (either case of e). Digits ending in a
// mark ("2.") are already a number and so not a beginning; nor is anything with
// a blank, letter or second mark after its start ("- 5", "1x", "1,234.5").
bool IsNumberBeginning(std::string_view text);

// How a number field reads the text typed so far: a number (after
// NormalizeDecimal); an unfinished number, which the field keeps as typed
// (IsNumberBeginning, the empty text included); or a text that no further
// typing can make a number, which the field refuses.
enum class TypedNumber { Numeric, Unfinished, NotANumber };
TypedNumber ReadTypedNumber(std::string_view text);

// FieldValue, or 0 when the text is not a number (the ingredient table's rule).
double FieldValueOrZero(std::string_view text);

// Rounds to the given number of decimals, halves to the even neighbour, on the
// value scaled by 10^decimals (0.125 -> 0.12, 4.5 -> 4 at 0 decimals).
double RoundHalfEven(double value, int decimals);

// Plain decimal text of a value: at most 15 significant digits, the locale's
// mark, no thousands separator, no exponent, no trailing zeros, never "-0".
// Returns an empty text for a value that is not finite; callers never pass one.
std::string NumberText(double value);

// The text of a value shown with the given number of decimals:
// NumberText(RoundHalfEven(value, decimals)).
std::string DisplayText(double value, int decimals);

}  // namespace lnc

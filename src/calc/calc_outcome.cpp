/*
 * Turns the text of input fields into numbers for the calculations and checks the numbers those
 * calculations compute. Each function returns an empty value or false on failure and writes a
 * one-sentence Failure into the caller's `outcome`, naming the field or the computed quantity. On
 * success it leaves `outcome` untouched. ReadWithin chains ReadNumber and CheckLimit, so a caller
 * can stop at the first empty optional.
 */
#include "calc/calc_outcome.h"

#include <cmath>

#include "ground/numbers.h"

namespace lnc {

namespace {

std::optional<double> ReadNamed(std::string_view text, std::string field, CalcOutcome& outcome) {
    auto value = FieldValue(text);
    // Empty text and non-numeric text get different wording, so the user knows whether to fill in
    // the field or correct it.
    if (!value)
        outcome = CalcOutcome::Failure(field + (text.empty() ? " is empty" : " does not hold a number") +
                                       ". Please enter a number and press Calculate again.");
    return value;
}

}  // namespace

std::optional<double> ReadNumber(const ProjectInputs& in, Field field, CalcOutcome& outcome) {
    return ReadNamed(FieldText(in, field), FieldOnPage(field), outcome);
}

std::optional<double> ReadBeltWidth(std::string_view text, CalcOutcome& outcome) {
    return ReadNamed(text, "The field \"Belt Width\" of the results window", outcome);
}

bool CheckLimit(Field field, double value, Limit limit, CalcOutcome& outcome) {
    const bool positive = limit == Limit::Positive;
    // A value of 0 passes NotNegative but fails Positive. A NaN fails either check, because both
    // comparisons are false for it.
    if (positive ? value > 0 : value >= 0) return true;
    outcome = CalcOutcome::Failure(FieldOnPage(field) + " is " + NumberText(value) + ", but it must be " +
                                   (positive ? "more than 0" : "0 or more") +
                                   ". Please correct it and press Calculate again.");
    return false;
}

std::optional<double> ReadWithin(const ProjectInputs& in, Field field, Limit limit, CalcOutcome& outcome) {
    const auto value = ReadNumber(in, field, outcome);
    // Whichever check failed has already written `outcome`.
    if (!value || !CheckLimit(field, *value, limit, outcome)) return std::nullopt;
    return value;
}

bool CheckFinite(double value, std::string_view what, CalcOutcome& outcome) {
    if (std::isfinite(value)) return true;
    outcome = CalcOutcome::Failure("The " + std::string(what) +
                                   " cannot be calculated: the numbers entered are too large. "
                                   "Please check the values and press Calculate again.");
    return false;
}

}  // namespace lnc

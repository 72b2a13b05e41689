#pragma once
// How a calculation ends: completed, or stopped at a step that cannot be
// carried out, with one plain-English reason that names the field to correct.
// A stopped calculation has written nothing after the failing step, and never
// a value that is not finite.

#include <optional>
#include <string>
#include <string_view>

#include "ground/fields.h"

namespace lnc {

struct CalcOutcome {
    bool ok = true;
    std::string message;

    static CalcOutcome Success() { return {}; }
    static CalcOutcome Failure(std::string reason) { return {false, std::move(reason)}; }
    explicit operator bool() const { return ok; }
};

// The required number in a field of the main window, converted the one way
// every calculation converts; on failure `outcome` names the field and its
// page, and the value is empty.
std::optional<double> ReadNumber(const ProjectInputs& in, Field field, CalcOutcome& outcome);

// The same for the belt width the results window shows (its list's text).
std::optional<double> ReadBeltWidth(std::string_view text, CalcOutcome& outcome);

// A value that cannot be: a size, share, pipe length or count below 0
// (Limit::NotNegative), or a capacity of 0 or below (Limit::Positive). The
// calculations refuse it in the step that first uses it, so that no negative
// size, time, surface, pressure drop, heat leak or flow is ever shown or
// printed; on failure `outcome` names the field, its page and what it must be.
enum class Limit { NotNegative, Positive };
bool CheckLimit(Field field, double value, Limit limit, CalcOutcome& outcome);

// ReadNumber, then CheckLimit.
std::optional<double> ReadWithin(const ProjectInputs& in, Field field, Limit limit, CalcOutcome& outcome);

// A computed value that must be finite; on failure `outcome` says what could
// not be computed.
bool CheckFinite(double value, std::string_view what, CalcOutcome& outcome);

}  // namespace lnc

#include "calc/calc_outcome.h"

#include <cmath>

#include "app/numbers.h"

namespace lnc {

std::optional<double> ReadNumber(std::string_view text, FieldLabel field, CalcOutcome& outcome) {
    auto value = FieldValue(text);
    if (!value) {
        std::string reason = "The field \"" + std::string(field.label) + "\"";
        if (field.page == "Results")
            reason += " of the results window";
        else
            reason += " on the page \"" + std::string(field.page) + "\"";
        reason += text.empty() ? " is empty" : " does not hold a number";
        reason += ". Please enter a number and press Calculate again.";
        outcome = CalcOutcome::Failure(std::move(reason));
    }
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

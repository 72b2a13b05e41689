/*
 * Runs the calculation on the wizard's inputs, then replays each change it made to the height,
 * width or length text: the field first gets its old text back, so that wizard.SetText sees a real
 * change and runs its usual handling, and only then are the calculated inputs adopted into the
 * sheet.
 */
#include "results/calculate.h"

#include <array>
#include <string>

#include "calc/driver.h"
#include "results/results_currency.h"

namespace lnc {

CalcOutcome Calculate(Wizard& wizard, CalculationResults& res, ResultsSheet& sheet) {
    ProjectInputs& in = wizard.in;
    constexpr std::array kDimensions = {Field::dfnH, Field::dfnA, Field::dfnL};
    std::array<std::string, kDimensions.size()> before;
    for (std::size_t i = 0; i < kDimensions.size(); ++i) before[i] = FieldText(in, kDimensions[i]);

    const CalcOutcome outcome = CalculateResults(in, res, sheet);

    // Put back what the field held, then let the new text arrive as a change.
    for (std::size_t i = 0; i < kDimensions.size(); ++i) {
        std::string& text = FieldText(in, kDimensions[i]);
        if (text == before[i]) continue;
        std::string now = std::move(text);
        text = before[i];
        wizard.SetText(kDimensions[i], std::move(now));
    }
    AdoptCalculatedInputs(sheet, in);
    return outcome;
}

}  // namespace lnc

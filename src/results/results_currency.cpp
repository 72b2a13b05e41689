/*
 * Decides whether a results sheet still matches the project. SheetCurrency compares the inputs
 * recorded by the last Calculate (origin.inputs) with the current ones, and also checks the
 * superseded flag and the step where that Calculate stopped. StepOutOfDate and OutOfDateText build
 * on it to grey values and explain why. PressureDropWarning only judges an up-to-date drop.
 * AdoptCalculatedInputs and RecordBeltWidthPick keep the recorded origin in step with what later
 * actions wrote.
 */
#include "results/results_currency.h"

#include "ground/numbers.h"

namespace lnc {
namespace {

constexpr std::string_view kInputsChangedText =
    "The project has changed since these results were calculated. Press Calculate to bring them up to date.";
constexpr std::string_view kStoppedText =
    "The last calculation stopped before the end, so the empty fields have no result. Correct the project and "
    "press Calculate again.";
constexpr std::string_view kNotCalculatedText = "No results yet. Press Calculate to calculate them.";

}  // namespace

void AdoptCalculatedInputs(ResultsSheet& sheet, const ProjectInputs& in) {
    // Nothing is recorded for an uncalculated sheet, which stays NotCalculated whatever its
    // inputs.
    if (sheet.origin.calculated) sheet.origin.inputs = ResultInputs(in);
}

void RecordBeltWidthPick(ResultsSheet& sheet, const CalcOutcome& outcome) {
    if (outcome.ok) return;
    // The pick re-runs the consumption and then the pressure drop; which of the
    // two failed is not told, so both count as stopped, with the heat leak after them.
    const int from = static_cast<int>(CalcStep::NitrogenConsumption);
    // Only lowers stoppedAt: a Calculate that already stopped at an earlier step keeps that
    // earlier, wider stop.
    if (sheet.origin.stoppedAt > from) sheet.origin.stoppedAt = from;
    ClearSteps(sheet, CalcStep::NitrogenConsumption);
}

void MarkSheetOutOfDate(ResultsSheet& sheet) { sheet.origin.superseded = true; }

Currency SheetCurrency(const ResultsSheet& sheet, const ProjectInputs& in) {
    if (!sheet.origin.calculated) return Currency::NotCalculated;
    // Checked before the stop, so changed inputs after a stopped Calculate grey every step, not
    // only the failed ones.
    if (sheet.origin.superseded || ResultInputs(in) != sheet.origin.inputs) return Currency::InputsChanged;
    // stoppedAt equal to kCalcStepCount means every step completed.
    if (sheet.origin.stoppedAt < kCalcStepCount) return Currency::CalculationStopped;
    return Currency::Current;
}

bool StepOutOfDate(const ResultsSheet& sheet, const ProjectInputs& in, CalcStep step) {
    switch (SheetCurrency(sheet, in)) {
        case Currency::Current: return false;
        // Steps before stoppedAt keep their values; the failing step and every later one are out
        // of date.
        case Currency::CalculationStopped: return static_cast<int>(step) >= sheet.origin.stoppedAt;
        case Currency::NotCalculated:
        case Currency::InputsChanged: break;
    }
    return true;
}

std::string_view OutOfDateText(Currency currency) {
    switch (currency) {
        case Currency::Current: return {};
        case Currency::NotCalculated: return kNotCalculatedText;
        case Currency::CalculationStopped: return kStoppedText;
        case Currency::InputsChanged: break;
    }
    return kInputsChangedText;
}

std::optional<std::string> PressureDropWarning(const ResultsSheet& sheet, const ProjectInputs& in) {
    // No warning when the recorded cbDrukval is 0 or the drop is not current.
    if (sheet.origin.inputs.cbDrukval == 0 || StepOutOfDate(sheet, in, CalcStep::PressureDrop)) return std::nullopt;
    const auto drop = FieldValue(sheet.dfnDrukVal);
    const auto setPoint = FieldValue(sheet.origin.inputs.dfnPressure);
    // A field without a numeric value gives no warning; equal values do warn, since the drop must
    // be strictly below the set point.
    if (!drop || !setPoint || *drop < *setPoint) return std::nullopt;
    return "The pressure drop is not below the pressure set point (" + NumberText(*setPoint) +
           " bar): this pipe cannot deliver the flow.";
}

}  // namespace lnc

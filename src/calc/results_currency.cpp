/*
 * Records which project inputs a calculation ran on and how far it got, then judges whether the
 * results sheet still matches the current project. RecordCalculation stores a stripped copy of the
 * inputs (ResultInputs) and the step where the run stopped, or kCalcStepCount when it finished.
 * SheetCurrency compares the current inputs with that copy, and StepOutOfDate, OutOfDateText and
 * PressureDropWarning build on its verdict. ClearSteps empties the result fields of a step and
 * every later one, so a stopped run leaves no numbers from an earlier Calculate on the sheet.
 */
#include "calc/results_currency.h"

#include "app/numbers.h"

namespace lnc {
namespace {

constexpr std::string_view kInputsChangedText =
    "The project has changed since these results were calculated. Press Calculate to bring them up to date.";
constexpr std::string_view kStoppedText =
    "The last calculation stopped before the end, so the empty fields have no result. Correct the project and "
    "press Calculate again.";
constexpr std::string_view kNotCalculatedText = "No results yet. Press Calculate to calculate them.";

}  // namespace

// SheetCurrency compares these copies with !=, so any field reset here can change without the
// results counting as out of date.
ProjectInputs ResultInputs(const ProjectInputs& in) {
    ProjectInputs r = in;
    // Printed on the report, but no calculation reads them.
    r.dfsNaam.clear();
    r.dfsAdres.clear();
    r.dfsPostCode.clear();
    r.dfsGemeente.clear();
    r.dfsLand.clear();
    // Bookkeeping of the ingredient table and its dialog, not project data.
    r.nProduct = 0;
    r.AantalProducten = 0;
    r.bAuto = false;
    return r;
}

void RecordCalculation(ResultsSheet& sheet, const ProjectInputs& in, std::optional<CalcStep> stoppedAt) {
    sheet.origin.calculated = true;
    sheet.origin.inputs = ResultInputs(in);
    // Any stoppedAt below kCalcStepCount means the run stopped at that step.
    sheet.origin.stoppedAt = stoppedAt ? static_cast<int>(*stoppedAt) : kCalcStepCount;
    if (stoppedAt) ClearSteps(sheet, *stoppedAt);
}

// Does nothing before the first calculation; after it, a later SheetCurrency with these inputs no
// longer returns InputsChanged, while stoppedAt is kept.
void AdoptCalculatedInputs(ResultsSheet& sheet, const ProjectInputs& in) {
    if (sheet.origin.calculated) sheet.origin.inputs = ResultInputs(in);
}

void RecordBeltWidthPick(ResultsSheet& sheet, const CalcOutcome& outcome) {
    if (outcome.ok) return;
    // The pick re-runs the consumption and then the pressure drop; which of the
    // two failed is not told, so both count as stopped, with the heat leak after them.
    const int from = static_cast<int>(CalcStep::NitrogenConsumption);
    // Only lowers the stop point: a run that already stopped at an earlier step keeps that earlier
    // step.
    if (sheet.origin.stoppedAt > from) sheet.origin.stoppedAt = from;
    ClearSteps(sheet, CalcStep::NitrogenConsumption);
}

// The checks run in this order, so changed inputs are reported before a stopped run.
Currency SheetCurrency(const ResultsSheet& sheet, const ProjectInputs& in) {
    if (!sheet.origin.calculated) return Currency::NotCalculated;
    if (ResultInputs(in) != sheet.origin.inputs) return Currency::InputsChanged;
    if (sheet.origin.stoppedAt < kCalcStepCount) return Currency::CalculationStopped;
    return Currency::Current;
}

bool StepOutOfDate(const ResultsSheet& sheet, const ProjectInputs& in, CalcStep step) {
    switch (SheetCurrency(sheet, in)) {
        case Currency::Current: return false;
        // After a stopped run, steps before the stop point still hold valid results; the stop step
        // and all later ones do not.
        case Currency::CalculationStopped: return static_cast<int>(step) >= sheet.origin.stoppedAt;
        case Currency::NotCalculated:
        case Currency::InputsChanged: break;
    }
    return true;
}

// Each block clears when from lies at or before its step in CalcStep order; the heat-leak fields
// are cleared for every from.
void ClearSteps(ResultsSheet& sheet, CalcStep from) {
    const int first = static_cast<int>(from);
    if (first <= static_cast<int>(CalcStep::ResidenceTime)) {
        sheet.dfnVerblijfstijd.clear();
        sheet.dfsType.clear();
        sheet.dfnNeededSurface.clear();
        sheet.dfnLength.clear();
    }
    if (first <= static_cast<int>(CalcStep::NitrogenConsumption)) sheet.dfnNitrogen.clear();
    if (first <= static_cast<int>(CalcStep::PressureDrop)) {
        sheet.dfnDrukVal.clear();
        sheet.dfFlowrate.clear();
    }
    sheet.dfnHeatInleak.clear();
    sheet.dfnExtraConsumption.clear();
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
    // Compares with the set point stored with the calculation, not the one in in. No warning when
    // cbDrukval is 0, the step is out of date, or either number is unreadable. With a drop of 2.5
    // and a set point of 2, the warning is returned; an equal drop also warns, a drop of 1.9 does
    // not.
    if (sheet.origin.inputs.cbDrukval == 0 || StepOutOfDate(sheet, in, CalcStep::PressureDrop)) return std::nullopt;
    const auto drop = FieldValue(sheet.dfnDrukVal);
    const auto setPoint = FieldValue(sheet.origin.inputs.dfnPressure);
    if (!drop || !setPoint || *drop < *setPoint) return std::nullopt;
    return "The pressure drop is not below the pressure set point (" + NumberText(*setPoint) +
           " bar): this pipe cannot deliver the flow.";
}

}  // namespace lnc

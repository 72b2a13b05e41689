#pragma once
// Whether the results belong to the project as it stands. A report that puts
// inputs beside results computed from other inputs contradicts itself, so the
// results window greys what is out of date and prints only current results.
//
// The rule: results are current when a Calculate completed and every input
// that feeds a result still equals what that Calculate used. The customer data
// of the first page is printed but feeds no result, so it never makes results
// out of date. A field set to the text it already had is no change, and a
// change undone is no change either. A Calculate that stops leaves the values
// it wrote before the failing step; the failing step's values and those of
// every later step are emptied, so that no earlier Calculate's number stays.

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_outcome.h"
#include "ground/results_sheet.h"
#include "ground/project_inputs.h"

namespace lnc {

enum class Currency {
    NotCalculated,       // no Calculate has filled the sheet yet
    Current,             // complete, and computed from the inputs as they stand
    CalculationStopped,  // the last Calculate stopped; the inputs are unchanged since
    InputsChanged,       // an input that feeds a result changed since the last Calculate
};

// The Calculate itself rewrote inputs after the driver ran (a dimension that is
// not a number becomes "0" in its field): those texts are part of it.
void AdoptCalculatedInputs(ResultsSheet& sheet, const ProjectInputs& in);

// A belt width was picked in the results window. It recalculates from the
// current inputs, so current results stay current; when it cannot be completed
// the nitrogen consumption and every later step count as stopped.
void RecordBeltWidthPick(ResultsSheet& sheet, const CalcOutcome& outcome);

// Another project is open now: the sheet's results are out of date until
// the next Calculate, even where its inputs are the same.
void MarkSheetOutOfDate(ResultsSheet& sheet);

Currency SheetCurrency(const ResultsSheet& sheet, const ProjectInputs& in);
inline bool ResultsAreCurrent(const ResultsSheet& sheet, const ProjectInputs& in) {
    return SheetCurrency(sheet, in) == Currency::Current;
}

// Whether the values of one step are out of date: all of them once an input
// changed; after a stopped Calculate those of the failing and later steps.
bool StepOutOfDate(const ResultsSheet& sheet, const ProjectInputs& in, CalcStep step);

// The line the results window shows while the results are not current; empty
// when they are.
std::string_view OutOfDateText(Currency currency);

// A pressure drop at or above the vessel's pressure set point means the vessel
// cannot push that flow through that pipe: the one-line warning, or nothing.
// Only for a pressure drop that is not out of date, compared as shown (3
// decimals) with the set point its Calculate used.
std::optional<std::string> PressureDropWarning(const ResultsSheet& sheet, const ProjectInputs& in);

}  // namespace lnc

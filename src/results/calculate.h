#pragma once
// "Calculate" as the main window runs it, without a screen: the driver on the
// wizard's inputs, with what the calculation writes into the inputs handed to
// the wizard as changes of those fields.

#include "calc/calc_outcome.h"
#include "ground/calculation_results.h"
#include "ground/results_sheet.h"
#include "wizard/wizard.h"

namespace lnc {

// Runs the chosen calculations (CalculateResults) on wizard.in. The residence
// time replaces a dimension that is not a number by "0" in the field itself;
// the field then reports that change like any other (its rule and its page
// check run, and the window is told to show the new text). The sheet belongs
// to the inputs as they stand afterwards.
CalcOutcome Calculate(Wizard& wizard, CalculationResults& res, ResultsSheet& sheet);

}  // namespace lnc

#pragma once
// The calculation driver: runs the chosen calculations in their fixed order
// when the user presses "Calculate".

#include "calc/calc_outcome.h"
#include "ground/calculation_results.h"
#include "ground/results_sheet.h"
#include "ground/project_inputs.h"

namespace lnc {

// Runs residence time (with equipment sizing), nitrogen consumption, pressure
// drop and heat leak as chosen, and decides whether the belt-width list of the
// results window can be picked. Stops at the first step that cannot be
// completed and returns its reason; everything written before stays, while the
// values of the failing step and of the later ones are emptied. The sheet
// records the inputs it was computed from (results/results_currency.h).
CalcOutcome CalculateResults(ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet);

}  // namespace lnc

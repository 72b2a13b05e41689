#pragma once
// Belt-width recalculation: after a calculation the user tries another belt
// width in the results window. The same surface is laid out on the new width:
// the belt length and the reference value change, the residence time, needed
// surface and equipment type do not.

#include <string_view>

#include "calc/calc_outcome.h"
#include "ground/calculation_results.h"
#include "ground/results_sheet.h"
#include "ground/project_inputs.h"

namespace lnc {

// Reference refrigeration value (kJ/kg) for a tunnel of n metres when the user
// tries another width. Its two shortest rows are lower than the calculation's.
double RefVerbruikForPickedWidth(double n);

// Runs when the user picks `pickedWidth` (cm, one of the list's entries).
CalcOutcome RecalculateBeltWidth(std::string_view pickedWidth, const ProjectInputs& in, CalculationResults& res,
                                 ResultsSheet& sheet);

}  // namespace lnc

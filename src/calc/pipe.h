#pragma once
// The supply pipe from the storage vessel to the freezer: the pressure drop at
// the nitrogen flow, and the heat that leaks in through the insulation with the
// nitrogen it evaporates.

#include "calc/calc_outcome.h"
#include "calc/calculation_results.h"
#include "results/results_sheet.h"
#include "wizard/project_inputs.h"

namespace lnc {

CalcOutcome CalculateDrukval(ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet);
CalcOutcome CalculateWarmteInlek(ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet);

}  // namespace lnc

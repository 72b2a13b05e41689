#pragma once
// The supply pipe from the storage vessel to the freezer: the pressure drop at
// the nitrogen flow, and the heat that leaks in through the insulation with the
// nitrogen it evaporates.

#include "calc/calc_outcome.h"
#include "ground/calculation_results.h"
#include "ground/results_sheet.h"
#include "ground/project_inputs.h"

namespace lnc {

CalcOutcome CalculateDrukval(const ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet);
CalcOutcome CalculateWarmteInlek(const ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet);

}  // namespace lnc

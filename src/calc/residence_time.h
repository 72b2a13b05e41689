#pragma once
// Heat content and residence time: how much heat one kilogram of product gives
// up between inlet and outlet, how thick a piece is, how hard it is to freeze,
// and how many minutes it must stay in the freezer.

#include "calc/calc_outcome.h"
#include "ground/calculation_results.h"
#include "ground/results_sheet.h"
#include "ground/project_inputs.h"

namespace lnc {

// Packaging factor of the residence time, by the index of the packaging list
// (1 when nothing is selected).
double PackagingFactor(int verpakkingIndex);

// Runs the residence-time calculation and continues with SizeEquipment.
// Replaces a non-numeric H, A or L by "0" in the inputs before using them.
CalcOutcome CalculateVerblijfstijd(ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet);

}  // namespace lnc

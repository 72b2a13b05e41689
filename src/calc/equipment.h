#pragma once
// Belt surface, equipment type and reference value: lays the product on the
// belt, finds the belt surface and length the residence time needs, and picks a
// freezing tunnel, a spiral freezer or a batch freezer with the refrigeration
// value the nitrogen consumption divides by.

#include "calc/calc_outcome.h"
#include "ground/calculation_results.h"
#include "ground/results_sheet.h"
#include "ground/project_inputs.h"

namespace lnc {

// Fraction of the belt covered for the selected belt-load option; 0 for none.
double BeltLoadFraction(BeltLoad load);

// Reference refrigeration value (kJ per kg of liquid nitrogen) of a tunnel
// whose belt is n metres long, as the calculation uses it.
double RefVerbruikForTunnel(double n);

// Belts longer than this (m) do not fit a tunnel: a spiral freezer is used.
inline constexpr double kSpiralFromLength = 20.0;
// Reference value of a spiral freezer and of a batch freezer, kJ/kg.
inline constexpr double kRefVerbruikSpiral = 270.0;
inline constexpr double kRefVerbruikBatch = 270.0;

// Second stage of the residence-time calculation; nVerblijfstijd is set.
CalcOutcome SizeEquipment(const ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet);

}  // namespace lnc

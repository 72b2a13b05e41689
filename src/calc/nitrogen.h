#pragma once
// Nitrogen consumption: kilograms of liquid nitrogen per kilogram of product,
// the heat content divided by the reference refrigeration value corrected for
// the mean liquid pressure in the storage vessel.

#include "calc/calc_outcome.h"
#include "ground/calculation_results.h"
#include "ground/results_sheet.h"
#include "ground/project_inputs.h"

namespace lnc {

// The pressure at which the reference refrigeration values hold, bar.
inline constexpr double kReferencePressure = 2.3;
// Refrigeration value lost per bar of mean pressure above the reference, kJ/kg.
inline constexpr double kRefLossPerBar = 7.5333;
// The working hours of a day and the working days of a year that make a year
// of production: more than 0, and at most these.
inline constexpr double kMaxHoursPerDay = 24;
inline constexpr double kMaxDaysPerYear = 366;
// Kilograms per tonne.
inline constexpr double kKgPerTonne = 1000;

CalcOutcome CalculateStikstofVerbruik(const ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet);

}  // namespace lnc

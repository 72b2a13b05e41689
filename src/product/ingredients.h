#pragma once
// The ingredient table of the Product page: up to five ingredients, each with
// its share of the product in percent, and the weighted averages of their
// thermal properties that the heat-content calculation takes as the product's
// own. A row is in use when its product name is not empty.
//
// Every function works on the texts of ProjectInputs, as the fields hold them,
// and writes number texts back. They run on every keystroke in the table.

#include <cstdint>
#include <optional>

#include "ground/project_inputs.h"

namespace lnc {

// Lowest and highest share sum (percent) accepted as "100": three equal shares
// of 33.33 add up to 99.99 and must count.
inline constexpr double kFactorSumMin = 99.98;
inline constexpr double kFactorSumMax = 100.02;

// Number of rows whose product name is not empty (a name of blanks counts).
std::int16_t CalculateAantalProducten(const ProjectInputs& in);

// Gives every row in use the same share, 100 / rows in use rounded to two
// decimals; sets AantalProducten. Rows not in use keep their share text, and
// with no row in use nothing changes.
void CalculateFactor(ProjectInputs& in);

// Writes the sum of the shares of the rows in use into dfnFactor_Sum.
// Returns whether the sum is valid (kFactorSumMin to kFactorSumMax, bounds
// included); the window shows the sum red when it is not.
bool CalculateFactorSum(ProjectInputs& in);

// Writes "0" into every share field of the five rows that is exactly empty.
void CheckFactor(ProjectInputs& in);

// The weighted averages: the sum over the rows in use of value x share / 100,
// rounded to two decimals (halves to even) after each row. With an invalid
// share sum (the result of CalculateFactorSum of the same pass) the average
// reads "0".
void CalculateVriespunt_Avg(ProjectInputs& in, bool factorSumValid);
void CalculateSHA_Avg(ProjectInputs& in, bool factorSumValid);
void CalculateSHB_Avg(ProjectInputs& in, bool factorSumValid);
void CalculateLatent_Avg(ProjectInputs& in, bool factorSumValid);
void CalculateDensiteit_Avg(ProjectInputs& in, bool factorSumValid);

// The full recalculation: the share sum, the empty shares, then the five
// averages. Returns the validity of the sum for the window to keep (its colour)
// and for the Product page check that follows.
bool CalculateAverage(ProjectInputs& in);

// A number of the table changed. While the add-product dialog writes a row
// (bAuto) nothing is recalculated and no value is returned; otherwise the
// result of CalculateAverage.
std::optional<bool> RecalculateAfterEdit(ProjectInputs& in);

}  // namespace lnc

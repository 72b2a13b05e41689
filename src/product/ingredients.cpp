#include "product/ingredients.h"

#include <array>
#include <cmath>
#include <string>

#include "ground/numbers.h"

namespace lnc {
namespace {

// Every share, sum and average is shown with at most two decimals.
constexpr int kShareDecimals = 2;
// The shares are percentages of the whole product.
constexpr double kWholeProduct = 100.0;

using RowTexts = std::array<std::string, kIngredientRows>;

bool inUse(const ProjectInputs& in, int row) { return !in.dfsProd[static_cast<std::size_t>(row)].empty(); }

void writeNumber(std::string& field, double value) { field = NumberText(value); }

void calculateWeightedAverage(const ProjectInputs& in, const RowTexts& values, std::string& average, bool factorSumValid) {
    average = "0";
    if (!factorSumValid) return;
    for (int row = 0; row < kIngredientRows; ++row) {
        if (!inUse(in, row)) continue;
        const auto r = static_cast<std::size_t>(row);
        double a = FieldValueOrZero(average);
        const double v = FieldValueOrZero(values[r]);
        const double f = FieldValueOrZero(in.dfnFactor[r]);
        a = a + (v * f) / kWholeProduct;
        a = RoundHalfEven(a, kShareDecimals);
        if (!std::isfinite(a)) {
            // Only absurd inputs (values near the limit of a double) get here.
            // An empty average keeps the Product page incomplete instead of
            // showing a number that is not one.
            average.clear();
            return;
        }
        writeNumber(average, a);
    }
}

}  // namespace

std::int16_t CalculateAantalProducten(const ProjectInputs& in) {
    std::int16_t count = 0;
    for (int row = 0; row < kIngredientRows; ++row)
        if (inUse(in, row)) ++count;
    return count;
}

void CalculateFactor(ProjectInputs& in) {
    in.AantalProducten = CalculateAantalProducten(in);
    if (in.AantalProducten == 0) return;
    const double share = RoundHalfEven(kWholeProduct / in.AantalProducten, kShareDecimals);
    for (int row = 0; row < kIngredientRows; ++row)
        if (inUse(in, row)) writeNumber(in.dfnFactor[static_cast<std::size_t>(row)], share);
}

bool CalculateFactorSum(ProjectInputs& in) {
    in.dfnFactor_Sum = "0";
    for (int row = 0; row < kIngredientRows; ++row) {
        if (!inUse(in, row)) continue;
        // The running sum goes through the field's text, as the window shows
        // it: the text has 15 significant digits, which also drops the binary
        // noise of adding decimal fractions (33.33 + 33.33 + 33.33 reads 99.99).
        const double sum = FieldValueOrZero(in.dfnFactor_Sum) + FieldValueOrZero(in.dfnFactor[static_cast<std::size_t>(row)]);
        if (!std::isfinite(sum)) {
            in.dfnFactor_Sum.clear();
            return false;
        }
        writeNumber(in.dfnFactor_Sum, sum);
    }
    const double sum = FieldValueOrZero(in.dfnFactor_Sum);
    return sum >= kFactorSumMin && sum <= kFactorSumMax;
}

void CheckFactor(ProjectInputs& in) {
    for (auto& share : in.dfnFactor)
        if (share.empty()) share = "0";
}

void CalculateVriespunt_Avg(ProjectInputs& in, bool factorSumValid) {
    calculateWeightedAverage(in, in.dfnVries, in.dfnVriespunt_Avg, factorSumValid);
}

void CalculateSHA_Avg(ProjectInputs& in, bool factorSumValid) {
    calculateWeightedAverage(in, in.dfnSHA, in.dfnSHA_Avg, factorSumValid);
}

void CalculateSHB_Avg(ProjectInputs& in, bool factorSumValid) {
    calculateWeightedAverage(in, in.dfnSHB, in.dfnSHB_Avg, factorSumValid);
}

void CalculateLatent_Avg(ProjectInputs& in, bool factorSumValid) {
    calculateWeightedAverage(in, in.dfnLatent, in.dfnLatent_Avg, factorSumValid);
}

void CalculateDensiteit_Avg(ProjectInputs& in, bool factorSumValid) {
    calculateWeightedAverage(in, in.dfnDens, in.dfnDensiteit_Avg, factorSumValid);
}

bool CalculateAverage(ProjectInputs& in) {
    const bool valid = CalculateFactorSum(in);
    CheckFactor(in);
    CalculateVriespunt_Avg(in, valid);
    CalculateSHA_Avg(in, valid);
    CalculateSHB_Avg(in, valid);
    CalculateLatent_Avg(in, valid);
    CalculateDensiteit_Avg(in, valid);
    return valid;
}

std::optional<bool> RecalculateAfterEdit(ProjectInputs& in) {
    if (in.bAuto) return std::nullopt;
    return CalculateAverage(in);
}

}  // namespace lnc

#include "calc/nitrogen.h"

#include <cmath>

#include "ground/numbers.h"

namespace lnc {
namespace {

// Liquid head from the vessel volume: square root of the litres divided by
// these, for a standing and for a lying vessel.
constexpr double kHeadDivisorVertical = 15.0;
constexpr double kHeadDivisorHorizontal = 69.08;

}  // namespace

CalcOutcome CalculateStikstofVerbruik(const ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet) {
    CalcOutcome outcome;

    // 1. Liquid head; with no position selected the earlier value stays.
    if (in.rbVertical || in.rbHorizontal) {
        const auto volume = ReadNumber(in, Field::dfnVolume, outcome);
        if (!volume) return outcome;
        if (*volume < 0)
            return CalcOutcome::Failure(FieldOnPage(Field::dfnVolume) +
                                        " is negative, so the liquid head of the vessel cannot be calculated. "
                                        "Please enter the vessel volume in litres.");
        const double root = std::sqrt(*volume);
        if (in.rbVertical) res.nLiquidHead = RoundHalfEven(root / kHeadDivisorVertical, 2);
        if (in.rbHorizontal) res.nLiquidHead = RoundHalfEven(root / kHeadDivisorHorizontal, 2);
    }

    // 2. Mean liquid pressure: halfway between the set point and the bottom.
    const auto pressure = ReadNumber(in, Field::dfnPressure, outcome);
    if (!pressure) return outcome;
    const double bottom = *pressure + RoundHalfEven(res.nLiquidHead / 10, 2);
    res.nMeanPressure = (*pressure + bottom) / 2;

    // 3. Consumption.
    double consumption = 0;
    if (res.nWarmteInhoud != 0 && res.nRefVerbruik != 0) {
        const double corrected = res.nRefVerbruik - kRefLossPerBar * (res.nMeanPressure - kReferencePressure);
        if (corrected <= 0)
            return CalcOutcome::Failure(
                "At a mean vessel pressure of " + DisplayText(res.nMeanPressure, 2) +
                " bar the nitrogen has no refrigeration value left, so the consumption cannot be calculated. "
                "Please check the \"" + FieldLabel(Field::dfnPressure) + "\" and the " +
                FieldReference(Field::dfnVolume) + ".");
        const double k = corrected / res.nRefVerbruik;
        consumption = (res.nWarmteInhoud / res.nRefVerbruik) / k;
        if (!CheckFinite(consumption, "nitrogen consumption", outcome)) return outcome;
    }
    res.nNitroVerbruik = consumption;

    // 4. Shown only when the consumption was chosen; the pressure drop uses it anyway.
    if (in.cbStikstofVerbruik != 0) sheet.dfnNitrogen = DisplayText(res.nNitroVerbruik, 2);
    return outcome;
}

}  // namespace lnc

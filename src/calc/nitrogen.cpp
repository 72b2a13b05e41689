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
    if (in.cbStikstofVerbruik != 0) {
        sheet.dfnNitrogen = DisplayText(res.nNitroVerbruik, 2);
        // What a customer buys: the nitrogen per hour at the production
        // capacity and per year over the working hours and days, from the
        // unrounded consumption. Left empty where those do not say it.
        sheet.dfnNitroPerHour.clear();
        sheet.dfnNitroPerYear.clear();
        const auto capacity = FieldValue(in.dfnProdCapacteit);
        if (capacity && *capacity > 0) {
            const double perHour = res.nNitroVerbruik * *capacity;
            if (std::isfinite(perHour)) sheet.dfnNitroPerHour = DisplayText(perHour, 0);
            const auto hours = FieldValue(in.dfnUurPerDag);
            const auto days = FieldValue(in.dfnDagenPerJaar);
            if (hours && days && *hours > 0 && *hours <= kMaxHoursPerDay && *days > 0 && *days <= kMaxDaysPerYear) {
                const double perYear = perHour * *hours * *days / kKgPerTonne;
                if (std::isfinite(perYear)) sheet.dfnNitroPerYear = DisplayText(perYear, 1);
            }
        }
    }
    return outcome;
}

}  // namespace lnc

/*
 * Works out the product's footprint, the belt surface and belt length, and which freezer type to
 * use with its reference refrigeration value. Results go both into CalculationResults and, as
 * display text, into the ResultsSheet. SizeEquipment runs as the last stage of the residence-time
 * calculation and relies on nVerblijfstijd being set. Continuous production goes through the
 * belt-surface and belt-length steps. Batch production skips them and gets the batch freezer and
 * its fixed reference value.
 */
#include "calc/equipment.h"

#include "ground/numbers.h"

namespace lnc {

// Any load not listed, including None, gives 0. SizeEquipment refuses a belt load of 0 for
// continuous production.
double BeltLoadFraction(BeltLoad load) {
    switch (load) {
        case BeltLoad::P30: return 0.3;
        case BeltLoad::P40: return 0.4;
        case BeltLoad::P50: return 0.5;
        case BeltLoad::P60: return 0.6;
        case BeltLoad::P70: return 0.7;
        case BeltLoad::P95: return 0.95;  // "+90%" stands for 95 %
        case BeltLoad::None: break;
    }
    return 0.0;
}

// Gets the belt length in whole metres. For example, 7.5 m rounds half-even to 8 and gives 283.
// Anything above 12 gives 301.
double RefVerbruikForTunnel(double n) {
    if (n <= 4) return 250;
    if (n <= 5) return 260;
    if (n <= 6) return 270;
    if (n <= 7) return 276;
    if (n <= 8) return 283;
    if (n <= 9) return 290;
    if (n <= 10) return 293;
    if (n <= 11) return 296;
    if (n <= 12) return 300;
    return 301;
}

CalcOutcome SizeEquipment(const ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet) {
    CalcOutcome outcome;
    const double L = FieldValueOrZero(in.dfnL);  // made numeric by the residence-time step
    const double A = FieldValueOrZero(in.dfnA.text);

    // 1. Footprint of one piece, cm².
    const double area = in.rbBol ? L * L : L * A;
    if (!CheckFinite(area, "product footprint", outcome)) return outcome;
    res.nProductArea = area;

    // 2. Belt load; with none selected the earlier value stays.
    if (const BeltLoad load = SelectedBeltLoad(in); load != BeltLoad::None) res.nBeltLoad = BeltLoadFraction(load);

    // Only the continuous mode needs a belt, so its surface, width and length are computed only
    // here.
    const bool continuous = in.cmbWerkwijze.index == kWerkwijzeContinuous;

    // 3. Belt surface, continuous production only.
    if (continuous) {
        const auto weight = ReadNumber(in, Field::dfnWeight, outcome);
        if (!weight) return outcome;
        const auto capacity = ReadWithin(in, Field::dfnProdCapacteit, Limit::Positive, outcome);
        if (!capacity) return outcome;
        // These three zero checks keep the loading below from dividing by zero and from producing
        // an infinite surface.
        if (res.nProductArea == 0)
            return CalcOutcome::Failure("The product's footprint on the belt is 0 cm² (" + FieldLabel(Field::dfnL) +
                                        " or " + FieldLabel(Field::dfnA) + " on the page \"" +
                                        std::string(PageName(kPageDimensions)) +
                                        "\" is 0), so the belt surface cannot be calculated. Please enter the "
                                        "product's length and width.");
        if (res.nBeltLoad == 0)
            return CalcOutcome::Failure("No belt load is selected on the page \"" +
                                        std::string(PageName(kPageBeltLoad)) +
                                        "\", so the belt surface cannot be calculated. Please choose a belt load.");
        if (*weight == 0)
            return CalcOutcome::Failure(FieldOnPage(Field::dfnWeight) +
                                        " is 0, so the belt surface cannot be calculated. Please enter the weight "
                                        "of one piece.");
        // kg of product per m² of belt, then m² of belt per minute.
        const double loading = (res.nBeltLoad * *weight / 1000) / (res.nProductArea / 10000);
        const double perMinute = (*capacity / loading) / 60;
        const double surface = res.nVerblijfstijd * perMinute;
        if (!CheckFinite(surface, "needed belt surface", outcome)) return outcome;
        res.nNeededSurface = surface;
    }

    // 4. The residence-time block of the results window.
    if (in.cbVerblijftijd == 0 && in.cbStikstofVerbruik == 0) return outcome;
    sheet.dfnVerblijfstijd = DisplayText(res.nVerblijfstijd, 2);
    sheet.beltControlsVisible = continuous;
    sheet.cmbBeltWidth = std::string(BeltWidthText(in));
    sheet.dfnNeededSurface = DisplayText(res.nNeededSurface, 2);

    if (!continuous) {
        sheet.dfsType = kBatchFreezer;
        res.nRefVerbruik = kRefVerbruikBatch;
        return outcome;
    }

    // The width is read back from the sheet text just set, so the value shown is the one the
    // length is computed from.
    const auto width = ReadBeltWidth(sheet.cmbBeltWidth, outcome);
    if (!width) return outcome;
    if (*width == 0)
        return CalcOutcome::Failure("The belt width is 0 cm, so the belt length cannot be calculated. "
                                    "Please choose a belt width on the page \"" +
                                    std::string(PageName(kPageBeltLoad)) + "\".");
    // The width in cm becomes metres. For example, 12 m² on an 80 cm belt gives 15 m.
    const double fullLength = res.nNeededSurface / (*width / 100);
    if (!CheckFinite(fullLength, "belt length", outcome)) return outcome;
    // The length goes into its field at full precision and is read back from
    // there at 2 decimals; everything after uses the 2-decimal value.
    sheet.dfnLength = NumberText(fullLength);
    const double length = RoundHalfEven(FieldValueOrZero(sheet.dfnLength), 2);
    sheet.dfnLength = DisplayText(length, 2);

    // The tunnel value comes from the length rounded to whole metres. For example, 15.00 m gives
    // 301.
    res.nRefVerbruik = RefVerbruikForTunnel(RoundHalfEven(length, 0));
    sheet.dfsType = kFreezingTunnel;
    // The comparison is strict. A length of 20.004 m is stored as 20.00 and stays a tunnel. A
    // length of 20.01 m becomes a spiral freezer with its own reference value.
    if (length > kSpiralFromLength) {
        res.nRefVerbruik = kRefVerbruikSpiral;
        sheet.dfsType = kSpiralFreezer;
    }
    return outcome;
}

}  // namespace lnc

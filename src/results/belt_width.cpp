#include "results/belt_width.h"

#include "ground/numbers.h"
#include "calc/equipment.h"
#include "calc/nitrogen.h"
#include "calc/pipe.h"

namespace lnc {

double RefVerbruikForPickedWidth(double n) {
    if (n <= 4) return 220;
    if (n <= 5) return 250;
    return RefVerbruikForTunnel(n);  // from 6 m on both tables agree
}

CalcOutcome RecalculateBeltWidth(std::string_view pickedWidth, const ProjectInputs& in, CalculationResults& res,
                                 ResultsSheet& sheet) {
    CalcOutcome outcome;
    sheet.cmbBeltWidth = std::string(pickedWidth);
    const auto width = ReadBeltWidth(sheet.cmbBeltWidth, outcome);
    if (!width) return outcome;
    if (*width == 0)
        return CalcOutcome::Failure("A belt width of 0 cm cannot carry the product. Please pick another width.");

    // 1. The surface passes through its number text, as when it was shown.
    const double surface = FieldValueOrZero(NumberText(res.nNeededSurface));
    const double fullLength = surface / (*width / 100);
    if (!CheckFinite(fullLength, "belt length", outcome)) return outcome;
    sheet.dfnLength = NumberText(fullLength);
    const double length = RoundHalfEven(FieldValueOrZero(sheet.dfnLength), 2);
    sheet.dfnLength = DisplayText(length, 2);

    // 2.-3. The equipment type stays as the calculation chose it.
    res.nRefVerbruik = sheet.dfsType == kSpiralFreezer ? kRefVerbruikSpiral
                                                       : RefVerbruikForPickedWidth(RoundHalfEven(length, 0));

    // 4. Consumption and pressure drop again, as chosen.
    if (in.cbStikstofVerbruik != 0)
        if (auto r = CalculateStikstofVerbruik(in, res, sheet); !r) return r;
    if (in.cbDrukval != 0)
        if (auto r = CalculateDrukval(in, res, sheet); !r) return r;
    return outcome;
}

}  // namespace lnc

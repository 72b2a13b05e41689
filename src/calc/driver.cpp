#include "calc/driver.h"

#include "calc/nitrogen.h"
#include "calc/pipe.h"
#include "calc/residence_time.h"

namespace lnc {

CalcOutcome CalculateResults(ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet) {
    const bool residence = in.cbVerblijftijd != 0;
    const bool nitrogen = in.cbStikstofVerbruik != 0;
    const bool pressureDrop = in.cbDrukval != 0;
    const bool heatLeak = in.cbWarmteInlek != 0;

    // 1. Residence time, also whenever the consumption needs its heat content
    //    and reference value. The belt-width list follows: a width can be tried
    //    only on a belt surface of this Calculate.
    if (residence || nitrogen) {
        if (auto r = CalculateVerblijfstijd(in, res, sheet); !r) {
            sheet.cmbBeltWidthEnabled = false;
            return r;
        }
        sheet.cmbBeltWidthEnabled = true;
    } else {
        sheet.cmbBeltWidthEnabled = false;
    }

    // 2. Nitrogen consumption.
    if (nitrogen)
        if (auto r = CalculateStikstofVerbruik(in, res, sheet); !r) return r;

    // 3. Pressure drop; with the residence time chosen its flow comes from a
    //    consumption computed in this same step.
    if (pressureDrop) {
        if (residence) {
            if (auto r = CalculateVerblijfstijd(in, res, sheet); !r) return r;
            if (auto r = CalculateStikstofVerbruik(in, res, sheet); !r) return r;
        }
        if (auto r = CalculateDrukval(in, res, sheet); !r) return r;
    }

    // 4. Heat leak.
    if (heatLeak)
        if (auto r = CalculateWarmteInlek(in, res, sheet); !r) return r;

    return CalcOutcome::Success();
}

}  // namespace lnc

/*
 * Keeps a results sheet tied to the inputs it was computed from. RecordCalculation stores a
 * trimmed copy of the inputs and marks the sheet as calculated and current. On a stopped run it
 * then empties that step and every later one through ClearSteps.
 */
#include "ground/results_sheet.h"

namespace lnc {

ProjectInputs ResultInputs(const ProjectInputs& in) {
    ProjectInputs r = in;
    // Printed on the report, but no calculation reads them.
    r.dfsNaam.clear();
    r.dfsAdres.clear();
    r.dfsPostCode.clear();
    r.dfsGemeente.clear();
    r.dfsLand.clear();
    // Bookkeeping of the ingredient table and its dialog, not project data.
    r.nProduct = 0;
    r.AantalProducten = 0;
    r.bAuto = false;
    return r;
}

void RecordCalculation(ResultsSheet& sheet, const ProjectInputs& in, std::optional<CalcStep> stoppedAt) {
    sheet.origin.calculated = true;
    sheet.origin.superseded = false;
    sheet.origin.inputs = ResultInputs(in);
    // A completed run stores kCalcStepCount, one past the last step.
    sheet.origin.stoppedAt = stoppedAt ? static_cast<int>(*stoppedAt) : kCalcStepCount;
    if (stoppedAt) ClearSteps(sheet, *stoppedAt);
}

void ClearSteps(ResultsSheet& sheet, CalcStep from) {
    const int first = static_cast<int>(from);
    // The comparisons cascade: from PressureDrop (2) only the pressure-drop and heat-leak values
    // are emptied, while the residence and nitrogen values stay.
    if (first <= static_cast<int>(CalcStep::ResidenceTime)) {
        sheet.dfnVerblijfstijd.clear();
        sheet.dfsType.clear();
        sheet.dfnNeededSurface.clear();
        sheet.dfnLength.clear();
    }
    if (first <= static_cast<int>(CalcStep::NitrogenConsumption)) {
        sheet.dfnNitrogen.clear();
        sheet.dfnNitroPerHour.clear();
        sheet.dfnNitroPerYear.clear();
    }
    if (first <= static_cast<int>(CalcStep::PressureDrop)) {
        sheet.dfnDrukVal.clear();
        sheet.dfFlowrate.clear();
    }
    // HeatLeak is the last step, so every call empties it.
    sheet.dfnHeatInleak.clear();
    sheet.dfnExtraConsumption.clear();
}

}  // namespace lnc

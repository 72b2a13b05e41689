#pragma once
// The results sheet: the texts the results window shows, and the visibility
// and enabled flags the calculations set on it. Some results (equipment type,
// belt length, belt width, pipe flow) exist only as these texts; later steps
// and the report read them back from here. Closing the results window resets
// the sheet to a fresh one.
//
// The sheet also records the inputs it was computed from, so that results are
// never shown or printed as current beside inputs they do not belong to (the
// rule is in results/results_currency.h).

#include <optional>
#include <string>

#include "ground/project_inputs.h"

namespace lnc {

inline constexpr const char* kFreezingTunnel = "Freezing Tunnel";
inline constexpr const char* kSpiralFreezer = "Spiral Freezer";
inline constexpr const char* kBatchFreezer = "Batch Freezer";

// The four calculations in the order the driver runs them; each owns the
// value fields of its block of the results window.
enum class CalcStep : int { ResidenceTime = 0, NitrogenConsumption, PressureDrop, HeatLeak };
inline constexpr int kCalcStepCount = 4;

// Where the sheet's values come from.
struct SheetOrigin {
    // A Calculate has run on this sheet.
    bool calculated = false;
    // The inputs that feed a result, as that Calculate left them (customer
    // data and the ingredient table's working variables left out).
    ProjectInputs inputs;
    // The step at which that Calculate stopped; kCalcStepCount when it completed.
    // The values of this step and of every later one were emptied.
    int stoppedAt = kCalcStepCount;
    // Another project was opened (or a new one begun) since: the values
    // belong to a project no longer open, whatever its inputs.
    bool superseded = false;
};

struct ResultsSheet {
    std::string dfnVerblijfstijd;     // min, 2 decimals
    std::string dfsType;              // "Freezing Tunnel", "Spiral Freezer" or "Batch Freezer"
    std::string dfnNeededSurface;     // m², 2 decimals
    std::string cmbBeltWidth = "100"; // cm, the text of the results window's width list
    std::string dfnLength;            // m, 2 decimals
    std::string dfnNitrogen;          // kg LIN / kg product, 2 decimals
    std::string dfnNitroPerHour;      // kg / h, 0 decimals: the consumption at the production capacity
    std::string dfnNitroPerYear;      // t, 1 decimal: and over the working hours and days of a year
    std::string dfnDrukVal;           // bar, 3 decimals
    std::string dfFlowrate;           // kg / h, 0 decimals
    std::string dfnHeatInleak;        // W, 2 decimals
    std::string dfnExtraConsumption;  // kg / h, 2 decimals

    // The nine belt controls (needed surface, belt width, belt length with
    // their labels and units): shown only for continuous production.
    bool beltControlsVisible = true;
    // Whether the width list can be picked: only after a residence-time or
    // nitrogen-consumption calculation.
    bool cmbBeltWidthEnabled = true;

    SheetOrigin origin;
};

// The inputs that feed a result: the record without the customer data and
// without the ingredient table's working variables.
ProjectInputs ResultInputs(const ProjectInputs& in);

// The driver's record of a Calculate that just ran on `in`: completed
// (`stoppedAt` empty) or stopped at a step, whose values and those of the later
// steps are emptied.
void RecordCalculation(ResultsSheet& sheet, const ProjectInputs& in, std::optional<CalcStep> stoppedAt);

// Empties the value fields of `from` and of every later step.
void ClearSteps(ResultsSheet& sheet, CalcStep from);

}  // namespace lnc

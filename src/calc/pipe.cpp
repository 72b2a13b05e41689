#include "calc/pipe.h"

#include <cmath>
#include <optional>

#include "ground/numbers.h"

namespace lnc {
namespace {

// Equivalent pipe length of one elbow and of one T-junction, m.
constexpr double kElbowLength = 1.5;
constexpr double kTJunctionLength = 0.8;
// Empirical pressure-drop law for liquid nitrogen: per metre of pipe,
// (F^1.757273 * 3e-8) * (D^-5.25 * 4e7) bar, F in kg/h and D in mm.
constexpr double kFlowExponent = 1.757273;
constexpr double kFlowFactor = 3e-08;
constexpr double kDiameterExponent = -5.25;
constexpr double kDiameterFactor = 40000000;

// Heat leak: pipes come in sections of 6 m, plus 2 end pieces; W per mm of
// diameter and metre of pipe (elbows and junctions count as a metre each),
// W per mm of diameter and section, and PUR leaking 20 times what a vacuum line does.
constexpr double kSectionLength = 6.0;
constexpr double kExtraSections = 2.0;
constexpr double kLeakPerMmMetre = 0.0126;
constexpr double kLeakPerMmSection = 0.0528;
constexpr double kPurFactor = 20.0;
// Usable evaporation heat of liquid nitrogen: 193 kJ/kg less 7.533 kJ/kg per
// bar of mean vessel pressure, and 3.6 kJ per Wh.
constexpr double kEvaporationHeat = 193.0;
constexpr double kEvaporationLossPerBar = 7.533;
constexpr double kKjPerWh = 3.6;

struct PipeInputs {
    double length, diameter, elbows, junctions;
};

std::optional<PipeInputs> readPipe(const ProjectInputs& in, CalcOutcome& outcome) {
    // A pipe has no negative length or count of fittings; no pressure drop or
    // heat leak is computed from one.
    const auto L = ReadWithin(in, Field::dfnLength, Limit::NotNegative, outcome);
    if (!L) return std::nullopt;
    const auto D = ReadNumber(in, Field::dfnDiameter, outcome);
    if (!D) return std::nullopt;
    const auto Ne = ReadWithin(in, Field::dfnBocht90, Limit::NotNegative, outcome);
    if (!Ne) return std::nullopt;
    const auto Nt = ReadWithin(in, Field::dfnBochtT, Limit::NotNegative, outcome);
    if (!Nt) return std::nullopt;
    return PipeInputs{*L, *D, *Ne, *Nt};
}

}  // namespace

CalcOutcome CalculateDrukval(const ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet) {
    CalcOutcome outcome;
    const auto pipe = readPipe(in, outcome);
    if (!pipe) return outcome;

    const double equivalentLength = (kElbowLength * pipe->elbows + pipe->length) + kTJunctionLength * pipe->junctions;

    // The flow the user typed when the field is offered, otherwise what the
    // freezer consumes at the production capacity.
    double flow = 0;
    if (in.dfnFlowrate.Visible) {
        const auto typed = ReadNumber(in, Field::dfnFlowrate, outcome);
        if (!typed) return outcome;
        flow = *typed;
    } else {
        const auto capacity = ReadWithin(in, Field::dfnProdCapacteit, Limit::Positive, outcome);
        if (!capacity) return outcome;
        flow = res.nNitroVerbruik * *capacity;
    }
    if (flow < 0) {
        // Two decimals, or every digit when two would read 0.
        const double shown = RoundHalfEven(flow, 2) != 0 ? RoundHalfEven(flow, 2) : flow;
        return CalcOutcome::Failure("The nitrogen flow is negative (" + NumberText(shown) +
                                    " kg / h), so the pressure drop cannot be calculated. Please check the " +
                                    FieldReference(in.dfnFlowrate.Visible ? Field::dfnFlowrate : Field::dfnProdCapacteit) +
                                    ".");
    }
    if (pipe->diameter <= 0)
        return CalcOutcome::Failure(FieldOnPage(Field::dfnDiameter) +
                                    " must be greater than 0 mm to calculate the pressure drop.");

    const double perMetre = (std::pow(flow, kFlowExponent) * kFlowFactor) *
                            (std::pow(pipe->diameter, kDiameterExponent) * kDiameterFactor);
    const double drop = perMetre * equivalentLength;
    if (!CheckFinite(drop, "pressure drop", outcome)) return outcome;
    res.nDrukVal = drop;

    if (in.cbDrukval != 0) {
        sheet.dfFlowrate = DisplayText(flow, 0);
        sheet.dfnDrukVal = DisplayText(res.nDrukVal, 3);
    }
    return outcome;
}

CalcOutcome CalculateWarmteInlek(const ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet) {
    CalcOutcome outcome;
    const auto pipe = readPipe(in, outcome);
    if (!pipe) return outcome;
    const double D = pipe->diameter;
    // A diameter of 0 leaks nothing; a negative one would leak less than nothing.
    if (!CheckLimit(Field::dfnDiameter, D, Limit::NotNegative, outcome)) return outcome;

    const double sections = RoundHalfEven(pipe->length / kSectionLength, 0) + kExtraSections;
    const double pipeTerm = D * kLeakPerMmMetre * pipe->length;
    const double sectionTerm = sections * (D * kLeakPerMmSection);
    const double elbowTerm = D * kLeakPerMmMetre * pipe->elbows;
    const double junctionTerm = D * kLeakPerMmMetre * pipe->junctions;

    // With no insulation selected the earlier value stays.
    double leak = res.nWarmteVerlies;
    if (in.rbSIVL) leak = ((pipeTerm + sectionTerm) + elbowTerm) + junctionTerm;
    if (in.rbPURCu) leak = kPurFactor * pipeTerm + kPurFactor * junctionTerm;
    if (!CheckFinite(leak, "heat leak", outcome)) return outcome;
    res.nWarmteVerlies = leak;

    // Nitrogen evaporated by the leak, at the mean pressure the last
    // consumption run left (0 before any).
    const double usableWh = (kEvaporationHeat - kEvaporationLossPerBar * res.nMeanPressure) / kKjPerWh;
    if (usableWh <= 0)
        return CalcOutcome::Failure(
            "At a mean vessel pressure of " + DisplayText(res.nMeanPressure, 2) +
            " bar the nitrogen takes up no heat when it evaporates, so the extra consumption cannot be calculated. "
            "Please check the " + FieldReference(Field::dfnPressure) + ".");
    const double extra = res.nWarmteVerlies / usableWh;
    if (!CheckFinite(extra, "extra consumption", outcome)) return outcome;
    res.nExtraVerbruik = extra;

    sheet.dfnHeatInleak = DisplayText(res.nWarmteVerlies, 2);
    sheet.dfnExtraConsumption = DisplayText(res.nExtraVerbruik, 2);
    return outcome;
}

}  // namespace lnc

#include "calc/residence_time.h"

#include <array>

#include "ground/numbers.h"
#include "calc/equipment.h"

namespace lnc {
namespace {

// One difficulty unit is the heat content (kJ/kg) times thickness (cm) of the
// reference product: 296.5 kJ/kg in a piece of 1 cm.
constexpr double kDifficultyDivisor = 296.5;
// Minutes of residence per difficulty unit.
constexpr double kMinutesPerDifficulty = 5.2;
// Half width of the band around the freezing point in which latent heat is released, °C.
constexpr double kFreezingBand = 2.0;

constexpr std::array<double, 8> kPackagingFactors = {
    1.0,   // unwrapped on the conveyer belt / open gridiron
    1.15,  // unwrapped on a slatted belt or full plastic belt
    1.15,  // on a sheet of paper or a thin plastic
    1.3,   // in a plastic tray
    1.7,   // in a lidded plastic tray
    1.5,   // in an open polystyrene tray
    2.1,   // in a lidded polystyrene tray
    1.12,  // vacuum-packed in plastic
};

// A dimension that is not a number becomes "0" in the field itself.
double dimensionOrZero(std::string& text) {
    if (auto v = FieldValue(text)) return *v;
    text = "0";
    return 0.0;
}

}  // namespace

double PackagingFactor(int verpakkingIndex) {
    if (verpakkingIndex < 0 || static_cast<std::size_t>(verpakkingIndex) >= kPackagingFactors.size()) return 1.0;
    return kPackagingFactors[static_cast<std::size_t>(verpakkingIndex)];
}

CalcOutcome CalculateVerblijfstijd(ProjectInputs& in, CalculationResults& res, ResultsSheet& sheet) {
    CalcOutcome outcome;

    // 1. Dimensions that are not numbers become 0, in H, A, L order.
    const double H = dimensionOrZero(in.dfnH);
    const double A = dimensionOrZero(in.dfnA.text);
    const double L = dimensionOrZero(in.dfnL);

    // What cannot be: a negative size, weight, share or average property.
    // Nothing below gives a time or surface from it. A sphere's width is not
    // used (its field is not offered, and its footprint is L x L).
    if (!CheckLimit(Field::dfnH, H, Limit::NotNegative, outcome)) return outcome;
    if (!CheckLimit(Field::dfnL, L, Limit::NotNegative, outcome)) return outcome;
    const bool widthUsed = in.dfnA.Visible || SelectedShape(in) != Shape::Bol;
    if (widthUsed && !CheckLimit(Field::dfnA, A, Limit::NotNegative, outcome)) return outcome;
    for (Field f : {Field::dfnWeight, Field::dfnSHA_Avg, Field::dfnSHB_Avg, Field::dfnLatent_Avg, Field::dfnDensiteit_Avg})
        if (const auto v = FieldValue(FieldText(in, f)); v && !CheckLimit(f, *v, Limit::NotNegative, outcome))
            return outcome;
    for (int row = 1; row <= kIngredientRows; ++row) {
        const Field share = RowField(RowColumn::Factor, row);
        if (in.dfsProd[static_cast<std::size_t>(row - 1)].empty()) continue;  // a row not in use counts for nothing
        if (const auto v = FieldValue(FieldText(in, share)); v && !CheckLimit(share, *v, Limit::NotNegative, outcome))
            return outcome;
    }
    if (in.dfnCrystal.Visible)
        if (const auto v = FieldValue(in.dfnCrystal.text); v && !CheckLimit(Field::dfnCrystal, *v, Limit::NotNegative, outcome))
            return outcome;

    // 2. Characteristic thickness: a tall narrow piece freezes through its
    //    smallest side; otherwise the shape decides.
    {
        double thickness = res.nThickness;
        bool set = true;
        if (2 * L < H) {
            thickness = 2 * L;
        } else if (in.dfnA.Visible && 2 * A < H) {
            thickness = 2 * A;
        } else {
            switch (SelectedShape(in)) {
                case Shape::Bol: thickness = 0.66 * H; break;
                case Shape::HalveBol: thickness = 0.78 * H; break;
                case Shape::Bakje:
                case Shape::Filet:
                case Shape::Plat: thickness = H; break;
                case Shape::Driehoek: thickness = 0.75 * H; break;
                case Shape::None: set = false; break;
            }
        }
        if (set) {
            if (!CheckFinite(thickness, "product thickness", outcome)) return outcome;
            res.nThickness = thickness;
        }
    }

    // 3. Share of the latent heat released: a crystallisation that is not a
    //    number counts as 100 %; a hidden field is ignored.
    {
        double fraction = 1.0;
        if (in.dfnCrystal.Visible) fraction = FieldValue(in.dfnCrystal.text).value_or(100.0) / 100.0;
        res.nCrystalFraction = fraction;
    }

    // 4. Heat content, from the averaged properties and the two temperatures.
    const auto Tf = ReadNumber(in, Field::dfnVriespunt_Avg, outcome);
    if (!Tf) return outcome;
    const auto Tin = ReadNumber(in, Field::dfnTempIn, outcome);
    if (!Tin) return outcome;
    const auto Tout = ReadNumber(in, Field::dfnTempOut, outcome);
    if (!Tout) return outcome;
    const auto SHA = ReadNumber(in, Field::dfnSHA_Avg, outcome);
    if (!SHA) return outcome;
    const auto SHB = ReadNumber(in, Field::dfnSHB_Avg, outcome);
    if (!SHB) return outcome;
    const auto Lat = ReadNumber(in, Field::dfnLatent_Avg, outcome);
    if (!Lat) return outcome;

    double heat = 0;
    if (*Tf < *Tin) heat += (*Tout <= *Tf) ? *SHA * (*Tin - *Tf) : *SHA * (*Tin - *Tout);
    // Latent heat counts when the path from inlet to outlet touches the band
    // around the freezing point, even without crossing the freezing point.
    if (*Tf - kFreezingBand < *Tin && *Tf + kFreezingBand > *Tout) heat += *Lat * res.nCrystalFraction;
    if (*Tout < *Tf) heat += (*Tf <= *Tin) ? *SHB * (*Tf - *Tout) : *SHB * (*Tin - *Tout);
    if (!CheckFinite(heat, "heat content", outcome)) return outcome;
    res.nWarmteInhoud = heat;

    // 5.-7. Difficulty index, residence time, packaging correction.
    const double difficulty = res.nThickness * res.nWarmteInhoud / kDifficultyDivisor;
    if (!CheckFinite(difficulty, "freezing difficulty", outcome)) return outcome;
    res.nMoeilijkheidsgraad = difficulty;
    const double minutes = difficulty * kMinutesPerDifficulty * PackagingFactor(in.cmbVerpakking.index);
    if (!CheckFinite(minutes, "residence time", outcome)) return outcome;
    res.nVerblijfstijd = minutes;

    // 8. Lay the product on the belt and choose the freezer.
    return SizeEquipment(in, res, sheet);
}

}  // namespace lnc

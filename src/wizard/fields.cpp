/*
 * Maps each Field value to its control name, its caption and the string in ProjectInputs that
 * holds its text. The forty ingredient-table fields from dfsCat1 to dfnFactor5 form eight columns
 * of consecutive entries, so their column and row are computed from the enum value rather than
 * listed; RowField does the same computation in reverse. Every other field is matched one case at
 * a time. A single template body serves both the mutable and the const FieldText overloads.
 */
#include "wizard/fields.h"

#include <array>

namespace lnc {
namespace {

// Indexed by the Field value, so the order must follow the enum exactly. Too many names fails to
// compile, but too few still compiles, so count them against the enum.
constexpr std::array<std::string_view, kFieldCount> kNames = {
    "dfsNaam", "dfsAdres", "dfsPostCode", "dfsGemeente", "dfsLand",
    "dfsCat1", "dfsCat2", "dfsCat3", "dfsCat4", "dfsCat5",
    "dfsProd1", "dfsProd2", "dfsProd3", "dfsProd4", "dfsProd5",
    "dfnVries1", "dfnVries2", "dfnVries3", "dfnVries4", "dfnVries5",
    "dfnSHA1", "dfnSHA2", "dfnSHA3", "dfnSHA4", "dfnSHA5",
    "dfnSHB1", "dfnSHB2", "dfnSHB3", "dfnSHB4", "dfnSHB5",
    "dfnLatent1", "dfnLatent2", "dfnLatent3", "dfnLatent4", "dfnLatent5",
    "dfnDens1", "dfnDens2", "dfnDens3", "dfnDens4", "dfnDens5",
    "dfnFactor1", "dfnFactor2", "dfnFactor3", "dfnFactor4", "dfnFactor5",
    "dfnFactor_Sum", "dfnVriespunt_Avg", "dfnSHA_Avg", "dfnSHB_Avg", "dfnLatent_Avg", "dfnDensiteit_Avg",
    "dfnTempIn", "dfnTempOut", "dfnCrystal",
    "dfnH", "dfnL", "dfnA", "dfnWeight",
    "dfnProdCapacteit", "dfnUurPerDag", "dfnDagenPerJaar", "dfnPauzesPerDag",
    "dfnPressure", "dfnVolume", "dfnFlowrate", "dfnDiameter", "dfnLength", "dfnBocht90", "dfnBochtT",
};

// These bounds assume the enum's layout: kFirstRowField is 5 and kLastRowField is 44.
// kFirstRowNumber is 15, which skips the two text columns Cat and Prod.
constexpr int kFirstRowField = static_cast<int>(Field::dfsCat1);
constexpr int kFirstRowNumber = static_cast<int>(Field::dfnVries1);
constexpr int kLastRowField = static_cast<int>(Field::dfnFactor5);

// Inputs is ProjectInputs or const ProjectInputs, and auto& deduces std::string& or const
// std::string& to match. Every branch must therefore return a std::string lvalue.
template <typename Inputs>
auto& textOf(Inputs& in, Field f) {
    const int i = static_cast<int>(f);
    if (i >= kFirstRowField && i <= kLastRowField) {
        // Example: dfnSHA3 has value 22, and 22 - 5 = 17. Column 17 / kIngredientRows is 3 (SHA),
        // and row 17 % kIngredientRows is 2, the zero-based third entry of dfnSHA.
        const int column = (i - kFirstRowField) / kIngredientRows;
        const auto row = static_cast<std::size_t>((i - kFirstRowField) % kIngredientRows);
        switch (static_cast<RowColumn>(column)) {
            case RowColumn::Cat: return in.dfsCat[row];
            case RowColumn::Prod: return in.dfsProd[row];
            case RowColumn::Vries: return in.dfnVries[row];
            case RowColumn::SHA: return in.dfnSHA[row];
            case RowColumn::SHB: return in.dfnSHB[row];
            case RowColumn::Latent: return in.dfnLatent[row];
            case RowColumn::Dens: return in.dfnDens[row];
            case RowColumn::Factor: return in.dfnFactor[row];
        }
    }
    // Fields outside the table. dfnBochtT is left to the final return, which also receives any
    // value this switch does not name.
    switch (f) {
        case Field::dfsNaam: return in.dfsNaam;
        case Field::dfsAdres: return in.dfsAdres;
        case Field::dfsPostCode: return in.dfsPostCode;
        case Field::dfsGemeente: return in.dfsGemeente;
        case Field::dfsLand: return in.dfsLand;
        case Field::dfnFactor_Sum: return in.dfnFactor_Sum;
        case Field::dfnVriespunt_Avg: return in.dfnVriespunt_Avg;
        case Field::dfnSHA_Avg: return in.dfnSHA_Avg;
        case Field::dfnSHB_Avg: return in.dfnSHB_Avg;
        case Field::dfnLatent_Avg: return in.dfnLatent_Avg;
        case Field::dfnDensiteit_Avg: return in.dfnDensiteit_Avg;
        case Field::dfnTempIn: return in.dfnTempIn;
        case Field::dfnTempOut: return in.dfnTempOut;
        case Field::dfnCrystal: return in.dfnCrystal.text;
        case Field::dfnH: return in.dfnH;
        case Field::dfnL: return in.dfnL;
        case Field::dfnA: return in.dfnA.text;
        case Field::dfnWeight: return in.dfnWeight;
        case Field::dfnProdCapacteit: return in.dfnProdCapacteit;
        case Field::dfnUurPerDag: return in.dfnUurPerDag;
        case Field::dfnDagenPerJaar: return in.dfnDagenPerJaar;
        case Field::dfnPauzesPerDag: return in.dfnPauzesPerDag;
        case Field::dfnPressure: return in.dfnPressure;
        case Field::dfnVolume: return in.dfnVolume;
        case Field::dfnFlowrate: return in.dfnFlowrate.text;
        case Field::dfnDiameter: return in.dfnDiameter;
        case Field::dfnLength: return in.dfnLength;
        case Field::dfnBocht90: return in.dfnBocht90;
        default: break;
    }
    return in.dfnBochtT;
}

}  // namespace

Field RowField(RowColumn column, int row) {
    // The row is one-based and is not range-checked, so a row outside 1..5 lands in a neighbouring
    // column. Example: RowField(Latent, 2) = 5 + 5 * 5 + 1 = 31, which is dfnLatent2.
    return static_cast<Field>(kFirstRowField + static_cast<int>(column) * kIngredientRows + (row - 1));
}

bool IsRowNumber(Field f) {
    const int i = static_cast<int>(f);
    // Covers values 15 to 44, that is six columns of five.
    return i >= kFirstRowNumber && i <= kLastRowField;
}

std::string_view FieldName(Field f) {
    const int i = static_cast<int>(f);
    // Any value outside the table, such as Field::Count, yields an empty view.
    return (i >= 0 && i < kFieldCount) ? kNames[static_cast<std::size_t>(i)] : std::string_view{};
}

std::string_view FieldCaption(Field f) {
    // Only the fields after the ingredient table have captions here; the rest fall back to their
    // control name.
    switch (f) {
        case Field::dfnFactor_Sum: return "Sum";
        case Field::dfnVriespunt_Avg: return "Freezing Point";
        case Field::dfnSHA_Avg: return "Specific Heat Above";
        case Field::dfnSHB_Avg: return "Specific Heat Below";
        case Field::dfnLatent_Avg: return "Latent Heat";
        case Field::dfnDensiteit_Avg: return "Density";
        case Field::dfnTempIn: return "Temperature at Inlet";
        case Field::dfnTempOut: return "Temperature at Outlet";
        case Field::dfnCrystal: return "Crystalization";
        case Field::dfnH: return "H";
        case Field::dfnL: return "L";
        case Field::dfnA: return "A";
        case Field::dfnWeight: return "Weight / piece";
        case Field::dfnProdCapacteit: return "Production capacity";
        case Field::dfnUurPerDag: return "Working hours per day";
        case Field::dfnDagenPerJaar: return "Working days per year";
        case Field::dfnPauzesPerDag: return "Number of breaks per day during production";
        case Field::dfnPressure: return "Pressure set point";
        case Field::dfnVolume: return "Volume";
        case Field::dfnFlowrate: return "Nitrogen Flowrate";
        case Field::dfnDiameter: return "Inner Diameter";
        case Field::dfnLength: return "Total length";
        case Field::dfnBocht90: return "Elbow";
        case Field::dfnBochtT: return "T-Junction";
        default: return FieldName(f);  // fields no check names
    }
}

// Both overloads share textOf, so a field added to the enum needs a case there for both.
std::string& FieldText(ProjectInputs& in, Field f) { return textOf(in, f); }
const std::string& FieldText(const ProjectInputs& in, Field f) { return textOf(in, f); }

}  // namespace lnc

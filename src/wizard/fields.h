#pragma once
// The text fields of the main window, by identity: lets the window find the
// field of ProjectInputs behind each of its controls, and the core report which
// fields it rewrote.

#include <cstdint>
#include <string>
#include <string_view>

#include "wizard/project_inputs.h"

namespace lnc {

enum class Field : std::uint8_t {
    dfsNaam, dfsAdres, dfsPostCode, dfsGemeente, dfsLand,
    // Ingredient rows: each column holds five consecutive entries, rows 1..5.
    dfsCat1, dfsCat2, dfsCat3, dfsCat4, dfsCat5,
    dfsProd1, dfsProd2, dfsProd3, dfsProd4, dfsProd5,
    dfnVries1, dfnVries2, dfnVries3, dfnVries4, dfnVries5,
    dfnSHA1, dfnSHA2, dfnSHA3, dfnSHA4, dfnSHA5,
    dfnSHB1, dfnSHB2, dfnSHB3, dfnSHB4, dfnSHB5,
    dfnLatent1, dfnLatent2, dfnLatent3, dfnLatent4, dfnLatent5,
    dfnDens1, dfnDens2, dfnDens3, dfnDens4, dfnDens5,
    dfnFactor1, dfnFactor2, dfnFactor3, dfnFactor4, dfnFactor5,
    dfnFactor_Sum, dfnVriespunt_Avg, dfnSHA_Avg, dfnSHB_Avg, dfnLatent_Avg, dfnDensiteit_Avg,
    dfnTempIn, dfnTempOut, dfnCrystal,
    dfnH, dfnL, dfnA, dfnWeight,
    dfnProdCapacteit, dfnUurPerDag, dfnDagenPerJaar, dfnPauzesPerDag,
    dfnPressure, dfnVolume, dfnFlowrate, dfnDiameter, dfnLength, dfnBocht90, dfnBochtT,
    Count
};

inline constexpr int kFieldCount = static_cast<int>(Field::Count);

// Columns of the ingredient table, in the order of Field.
enum class RowColumn : std::uint8_t { Cat, Prod, Vries, SHA, SHB, Latent, Dens, Factor };
inline constexpr int kRowColumnCount = 8;

// The field of a column in ingredient row 1..5.
Field RowField(RowColumn column, int row);
// Whether a field is one of the thirty numbers of the ingredient table.
bool IsRowNumber(Field f);

// The control's name, which is also its objectName in the window.
std::string_view FieldName(Field f);

// The field's caption as its label shows it ("Pressure set point"), for
// messages that name it; the dimensions by their letters ("H").
std::string_view FieldCaption(Field f);

// The text of a field in the record.
std::string& FieldText(ProjectInputs& in, Field f);
const std::string& FieldText(const ProjectInputs& in, Field f);

}  // namespace lnc

#pragma once
// The fields of the main window: one table that says, for every text field of
// ProjectInputs, its control's name, the caption beside it, its page and its
// unit. The page markers' tooltips, the screen-reader names, the messages of
// the calculations and the report take their captions from here; the window's
// forms hold the same captions, and a test holds the forms to this table.
// Also the pages themselves and the captions of the choices (options, groups)
// that the messages and the report name.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ground/project_inputs.h"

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

// Pages of the wizard.
enum Page : int { kPageCustomer = 0, kPageProduct, kPageDimensions, kPageProduction, kPageBeltLoad, kPageInstallation };
inline constexpr int kPageCount = 6;

// A page's caption as its tab header shows it (three begin with a blank).
std::string_view PageCaption(int page);
// A page as messages name it: its caption without the leading blank.
std::string_view PageName(int page);

struct FieldInfo {
    Field field;
    std::string_view name;     // the control's objectName, as the field is called in ProjectInputs
    std::string_view caption;  // the label beside the field, as the window shows it ("H = ")
    int page;
    std::string_view unit;     // the field's unit as spoken ("bar"); empty for none
    // Where the caption alone does not tell the field apart: the group that
    // holds it ("Average Values"), named in messages after the caption.
    std::string_view group = {};
    // Where the caption is only a letter: what it stands for ("Height"),
    // said before it by screen readers.
    std::string_view meaning = {};
};

// Everything the table says of a field.
const FieldInfo& Info(Field f);
// All fields, in the order of Field.
std::span<const FieldInfo> AllFields();

// Columns of the ingredient table, in the order of Field.
enum class RowColumn : std::uint8_t { Cat, Prod, Vries, SHA, SHB, Latent, Dens, Factor };
inline constexpr int kRowColumnCount = 8;

// The field of a column in ingredient row 1..5.
Field RowField(RowColumn column, int row);
// Whether a field is one of the thirty numbers of the ingredient table.
bool IsRowNumber(Field f);
// Whether a field is a category or product name of the ingredient table.
bool IsIngredientName(Field f);
// Whether the program writes the field, not the user: the sum of the shares
// and the averages of the ingredient table.
bool IsComputed(Field f);

// The control's name, which is also its objectName in the window.
inline std::string_view FieldName(Field f) { return Info(f).name; }

// The field's caption without the blanks and the "=" around it: "H",
// "Pressure set point". The page markers name the fields that keep a page
// incomplete by this.
std::string FieldLabel(Field f);

// The field as a message names it: its label (with its row in the ingredient
// table), and its group where the label alone does not tell it apart
// ("Freezing Point (Average Values)", "Sum, row 2").
std::string FieldMessageName(Field f);

// The start of a message about a field: The field "Weight / piece" on the
// page "Dimensions".
std::string FieldOnPage(Field f);
// A field named inside a message: "Pressure set point" on the page
// "Installation Properties".
std::string FieldReference(Field f);

// The name a screen reader says for the field: what its letter stands for,
// its label (with its row in the ingredient table), and its unit:
// "Height H (cm)", "SH.A, row 2 (kJ / kg)".
std::string AccessibleName(Field f);

// The text of a field in the record.
std::string& FieldText(ProjectInputs& in, Field f);
const std::string& FieldText(const ProjectInputs& in, Field f);

// Choices that are not text fields, as their groups and options are captioned
// on the pages and on the report.
inline constexpr const char* kShapeCaption = "Shape";
inline constexpr const char* kPackagingCaption = "Packaging";
inline constexpr const char* kBeltLoadCaption = "Belt Load";
inline constexpr const char* kInsulationCaption = "Type of insulation";
inline constexpr const char* kVerticalCaption = "Vertical";
inline constexpr const char* kHorizontalCaption = "Horizontal";
inline constexpr const char* kPurCaption = "PUR";
inline constexpr const char* kSivlCaption = "Super Insulated Vacuum Line (SIVL)";

// The shape options' captions ("Semi-Sphere" ... "Triangle"); empty for none.
std::string_view ShapeCaption(Shape shape);
// The belt-load options' captions ("30%" ... "+90%"); empty for none.
std::string_view BeltLoadCaption(BeltLoad load);

}  // namespace lnc

/*
 * Builds one table of FieldInfo indexed by Field: the single fields come from a hand-written list,
 * and the forty fields of the ingredient rows are generated from eight column descriptions and
 * five row numbers. Compile-time checks hold the hand-written list to the enum's count and order.
 * The table is built once, on first use, and owns the generated names, so the string_views inside
 * its entries stay valid while the program runs. Every label, message name and screen-reader name
 * is assembled from a field's caption, group, meaning, unit and page, and FieldText maps each
 * Field to its string in ProjectInputs.
 */
#include "ground/fields.h"

#include <array>

namespace lnc {
namespace {

// Indexed by Page; the blanks at the start of three captions are removed by PageName.
constexpr std::array<std::string_view, kPageCount> kPageCaptions = {
    "Customer", " Product", "Dimensions", " Production", " Belt Load", "Installation Properties",
};

// Also the marker IsComputed looks for: a field is computed exactly when its group holds this
// text.
constexpr std::string_view kAverageValues = "Average Values";

// Every field but those of the ingredient rows, in the order of Field.
constexpr FieldInfo kSingleFields[] = {
    {Field::dfsNaam, "dfsNaam", "Name", kPageCustomer, ""},
    {Field::dfsAdres, "dfsAdres", "Address", kPageCustomer, ""},
    {Field::dfsPostCode, "dfsPostCode", "Zip Code", kPageCustomer, ""},
    {Field::dfsGemeente, "dfsGemeente", "City", kPageCustomer, ""},
    {Field::dfsLand, "dfsLand", "Country", kPageCustomer, ""},
    {Field::dfnFactor_Sum, "dfnFactor_Sum", "Sum", kPageProduct, "%", kAverageValues},
    {Field::dfnVriespunt_Avg, "dfnVriespunt_Avg", "Freezing Point", kPageProduct, "°C", kAverageValues},
    {Field::dfnSHA_Avg, "dfnSHA_Avg", "Specific Heat Above", kPageProduct, "kJ / kg", kAverageValues},
    {Field::dfnSHB_Avg, "dfnSHB_Avg", "Specific Heat Below", kPageProduct, "kJ / kg", kAverageValues},
    {Field::dfnLatent_Avg, "dfnLatent_Avg", "Latent Heat", kPageProduct, "kJ / kg", kAverageValues},
    {Field::dfnDensiteit_Avg, "dfnDensiteit_Avg", "Density", kPageProduct, "", kAverageValues},
    {Field::dfnTempIn, "dfnTempIn", "Temperature at Inlet", kPageProduct, "°C"},
    {Field::dfnTempOut, "dfnTempOut", "Temperature at Outlet", kPageProduct, "°C"},
    {Field::dfnCrystal, "dfnCrystal", "Crystalization", kPageProduct, "%"},
    {Field::dfnH, "dfnH", "H = ", kPageDimensions, "cm", {}, "Height"},
    {Field::dfnL, "dfnL", "L = ", kPageDimensions, "cm", {}, "Length"},
    {Field::dfnA, "dfnA", "A = ", kPageDimensions, "cm", {}, "Width"},
    {Field::dfnWeight, "dfnWeight", "Weight / piece", kPageDimensions, "gram"},
    {Field::dfnProdCapacteit, "dfnProdCapacteit", "Production capacity", kPageProduction, "kg / hour"},
    {Field::dfnUurPerDag, "dfnUurPerDag", "Working hours per day", kPageProduction, "hours"},
    {Field::dfnDagenPerJaar, "dfnDagenPerJaar", "Working days per year", kPageProduction, "days"},
    {Field::dfnPauzesPerDag, "dfnPauzesPerDag", "Number of breaks per day during production", kPageProduction,
     "breaks"},
    {Field::dfnPressure, "dfnPressure", "Pressure set point", kPageInstallation, "bar"},
    {Field::dfnVolume, "dfnVolume", "Volume", kPageInstallation, "litre"},
    {Field::dfnFlowrate, "dfnFlowrate", "Nitrogen Flowrate", kPageInstallation, "kg / h"},
    {Field::dfnDiameter, "dfnDiameter", "Inner Diameter", kPageInstallation, "mm"},
    {Field::dfnLength, "dfnLength", "Total length", kPageInstallation, "m"},
    {Field::dfnBocht90, "dfnBocht90", "Elbow", kPageInstallation, "elbows"},
    {Field::dfnBochtT, "dfnBochtT", "T-Junction", kPageInstallation, "junctions"},
};

// The columns of the ingredient table: the fields of row N are named after
// the column with N appended ("dfnVries3"), and captioned by its heading.
struct ColumnInfo {
    std::string_view prefix;
    std::string_view heading;
    std::string_view unit;
};
constexpr std::array<ColumnInfo, kRowColumnCount> kColumns = {{
    {"dfsCat", "Category", ""},
    {"dfsProd", "Product", ""},
    {"dfnVries", "Freez.", "°C"},
    {"dfnSHA", "SH.A", "kJ / kg"},
    {"dfnSHB", "SH.B", "kJ / kg"},
    {"dfnLatent", "Latent", "kJ / kg"},
    {"dfnDens", "Dens", ""},
    {"dfnFactor", "Sum", "%"},
}};

// Cat and Prod come before Vries in the enum, so fields from here to the block's end are the
// numeric columns.
constexpr int kFirstRowField = static_cast<int>(Field::dfsCat1);
constexpr int kFirstRowNumber = static_cast<int>(Field::dfnVries1);
constexpr int kLastRowField = static_cast<int>(Field::dfnFactor5);
// Five rows times eight columns gives forty fields.
constexpr int kRowFieldCount = kLastRowField - kFirstRowField + 1;
static_assert(kRowFieldCount == kRowColumnCount * kIngredientRows);
static_assert(std::size(kSingleFields) + kRowFieldCount == kFieldCount, "every field has one row in the table");

// Walks the list with the index each entry should have, jumping over the row block: after dfsLand
// (4) the index reaches 5, the first row field, and jumps to 45, which must be dfnFactor_Sum.
constexpr bool SingleFieldsInOrder() {
    int i = 0;
    for (const FieldInfo& info : kSingleFields) {
        if (i == kFirstRowField) i += kRowFieldCount;
        if (static_cast<int>(info.field) != i++) return false;
    }
    return true;
}
static_assert(SingleFieldsInOrder(), "the table lists the fields in the order of Field");

struct Table {
    // FieldInfo::name views these strings, so they must live as long as the table; a std::array
    // never moves its elements.
    std::array<std::string, kRowFieldCount> rowNames;  // storage of the row fields' names
    std::array<FieldInfo, kFieldCount> fields;

    Table() {
        std::size_t single = 0;
        for (int i = 0; i < kFieldCount; ++i) {
            if (i < kFirstRowField || i > kLastRowField) {
                fields[static_cast<std::size_t>(i)] = kSingleFields[single++];
                continue;
            }
            // k is the offset inside the row block, with the column as k / 5 and the row as k % 5
            // + 1. For dfnVries3, k is 12: column 2 ("dfnVries") and row 3, giving "dfnVries3".
            const int k = i - kFirstRowField;
            const ColumnInfo& column = kColumns[static_cast<std::size_t>(k / kIngredientRows)];
            std::string& name = rowNames[static_cast<std::size_t>(k)];
            name = std::string(column.prefix) + std::to_string(k % kIngredientRows + 1);
            fields[static_cast<std::size_t>(i)] = {static_cast<Field>(i), name, column.heading, kPageProduct, column.unit};
        }
    }
};

const Table& TheTable() {
    // Built on the first call; the language makes this initialisation happen once even when
    // threads race for it.
    static const Table table;
    return table;
}

// One body serves both FieldText overloads: auto& becomes std::string& or const std::string& with
// the constness of in. A row field is decoded with the same arithmetic as the table, and any value
// outside the cases, Count included, falls through to dfnBochtT.
template <typename Inputs>
auto& textOf(Inputs& in, Field f) {
    const int i = static_cast<int>(f);
    if (i >= kFirstRowField && i <= kLastRowField) {
        const auto row = static_cast<std::size_t>((i - kFirstRowField) % kIngredientRows);
        switch (static_cast<RowColumn>((i - kFirstRowField) / kIngredientRows)) {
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

std::string_view Trimmed(std::string_view s) {
    // Strips blanks from the front and blanks and '=' from the back: "H = " becomes "H", "
    // Product" becomes "Product"; a leading '=' stays.
    while (!s.empty() && (s.front() == ' ' || s.back() == ' ' || s.back() == '=')) {
        if (s.front() == ' ') s.remove_prefix(1);
        else s.remove_suffix(1);
    }
    return s;
}

}  // namespace

std::string_view PageCaption(int page) {
    // A page outside 0..5 gets an empty caption, and so an empty PageName.
    return page >= 0 && page < kPageCount ? kPageCaptions[static_cast<std::size_t>(page)] : std::string_view{};
}

std::string_view PageName(int page) { return Trimmed(PageCaption(page)); }

const FieldInfo& Info(Field f) { return TheTable().fields[static_cast<std::size_t>(f)]; }

std::span<const FieldInfo> AllFields() { return TheTable().fields; }

Field RowField(RowColumn column, int row) {
    // The row must be 1..5 and is not checked. RowField(SHA, 2) gives 5 + 3 * 5 + 1 = 21, which is
    // dfnSHA2.
    return static_cast<Field>(kFirstRowField + static_cast<int>(column) * kIngredientRows + (row - 1));
}

bool IsRowNumber(Field f) {
    const int i = static_cast<int>(f);
    // The six numeric columns of five rows each: thirty fields.
    return i >= kFirstRowNumber && i <= kLastRowField;
}

bool IsIngredientName(Field f) {
    const int i = static_cast<int>(f);
    // Only the Cat and Prod columns: ten fields.
    return i >= kFirstRowField && i < kFirstRowNumber;
}

// Compares the text, not the address, of the group.
bool IsComputed(Field f) { return Info(f).group == kAverageValues; }

std::string FieldLabel(Field f) { return std::string(Trimmed(Info(f).caption)); }

namespace {

// ", row 2" for a field of the ingredient table, else nothing.
std::string RowSuffix(Field f) {
    const int i = static_cast<int>(f);
    if (i < kFirstRowField || i > kLastRowField) return {};
    return ", row " + std::to_string((i - kFirstRowField) % kIngredientRows + 1);
}

}  // namespace

std::string FieldMessageName(Field f) {
    const FieldInfo& info = Info(f);
    // For dfnFactor2 this gives "Sum, row 2" with no group; for dfnVriespunt_Avg it gives
    // "Freezing Point (Average Values)".
    std::string name = FieldLabel(f) + RowSuffix(f);
    if (!info.group.empty()) name += " (" + std::string(info.group) + ")";
    return name;
}

std::string FieldReference(Field f) {
    // The field name is quoted and the page is named through PageName, so page captions appear
    // without their leading blank.
    return "\"" + FieldMessageName(f) + "\" on the page \"" + std::string(PageName(Info(f).page)) + "\"";
}

std::string FieldOnPage(Field f) { return "The field " + FieldReference(f); }

std::string AccessibleName(Field f) {
    const FieldInfo& info = Info(f);
    std::string name;
    // Meaning first, then label and row, then the unit in brackets; each optional part is left out
    // when its text is empty.
    if (!info.meaning.empty()) name = std::string(info.meaning) + " ";
    name += FieldLabel(f) + RowSuffix(f);
    if (!info.unit.empty()) name += " (" + std::string(info.unit) + ")";
    return name;
}

std::string& FieldText(ProjectInputs& in, Field f) { return textOf(in, f); }
const std::string& FieldText(const ProjectInputs& in, Field f) { return textOf(in, f); }

std::string_view ShapeCaption(Shape shape) {
    switch (shape) {
        case Shape::HalveBol: return "Semi-Sphere";
        case Shape::Bol: return "Sphere";
        case Shape::Plat: return "Flat";
        case Shape::Filet: return "Natural shape";
        case Shape::Bakje: return "Tray";
        case Shape::Driehoek: return "Triangle";
        case Shape::None: break;
    }
    // Shape::None gets an empty caption.
    return {};
}

std::string_view BeltLoadCaption(BeltLoad load) {
    switch (load) {
        case BeltLoad::P30: return "30%";
        case BeltLoad::P40: return "40%";
        case BeltLoad::P50: return "50%";
        case BeltLoad::P60: return "60%";
        case BeltLoad::P70: return "70%";
        case BeltLoad::P95: return "+90%";
        case BeltLoad::None: break;
    }
    // BeltLoad::None gets an empty caption; P95 is captioned "+90%".
    return {};
}

}  // namespace lnc

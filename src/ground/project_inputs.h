#pragma once
// ProjectInputs: everything the user enters in the main window, each field
// named after the control that edits it. Number fields hold the text as typed;
// the calculations convert it where they use it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lnc {

// A number text that the window may hide; a hidden field keeps its text.
struct OptionalField {
    std::string text;
    bool Visible = false;
    bool operator==(const OptionalField&) const = default;
};

// A pick-only drop-down list: the selected index (-1 for none) into fixed items.
struct ListField {
    int index = -1;
    bool operator==(const ListField&) const = default;
};

// Items of the fixed lists, in the order the window shows them.
inline constexpr std::array<std::string_view, 2> kWerkwijzeItems = {
    "Continuously (In Line)",
    "Discontinuously (Batch Processing)",
};
inline constexpr int kWerkwijzeContinuous = 0;

inline constexpr std::array<std::string_view, 8> kVerpakkingItems = {
    "Unwrapped on the conveyer belt/open gridiron",
    "Unwrapped on a slatted belt or full plastic belt",
    "On a sheet of paper or a thin plastic",
    "In a plastic tray",
    "In a lidded plastic tray",
    "In an open polystyrene tray",
    "In a lidded polystyrene tray",
    "Vacuum-packed in plastic",
};

// Belt widths in cm, as the lists of both windows show them.
inline constexpr std::array<std::string_view, 6> kBeltWidthItems = {"30", "40", "60", "90", "100", "120"};
inline constexpr int kBeltWidthDefaultIndex = 5;  // "120"

inline constexpr int kIngredientRows = 5;

// The calculations chosen in the introduction dialog.
struct CalculationChoice {
    bool residence = false;     // "Residence Time"
    bool nitrogen = false;      // "Nitrogen consumption calculation"
    bool pressureDrop = false;  // "Pressure drop in pipes"
    bool heatLeak = false;      // "Heat leak in pipework"
    bool any() const { return residence || nitrogen || pressureDrop || heatLeak; }
    bool operator==(const CalculationChoice&) const = default;
};

struct ProjectInputs {
    // Page 0, "Customer"
    std::string dfsNaam, dfsAdres, dfsPostCode, dfsGemeente, dfsLand;

    // Page 1, " Product": the ingredient table, rows 1..5 stored at index 0..4.
    std::array<std::string, kIngredientRows> dfsCat, dfsProd;
    std::array<std::string, kIngredientRows> dfnVries, dfnSHA, dfnSHB, dfnLatent, dfnDens, dfnFactor;
    // "Average Values", written only by the ingredient-table recalculation.
    std::string dfnFactor_Sum, dfnVriespunt_Avg, dfnSHA_Avg, dfnSHB_Avg, dfnLatent_Avg, dfnDensiteit_Avg;
    // "Temperature"
    std::string dfnTempIn, dfnTempOut;
    OptionalField dfnCrystal{{}, false};

    // Page 2, "Dimensions": the shape group (at most one selected) and its sizes.
    bool rbHalveBol = false, rbBol = false, rbPlat = false, rbFilet = false, rbBakje = false, rbDriehoek = false;
    std::string dfnH, dfnL;
    OptionalField dfnA{{}, true};
    std::string dfnWeight;

    // Page 3, " Production"
    ListField cmbWerkwijze;
    std::string dfnProdCapacteit, dfnUurPerDag, dfnDagenPerJaar, dfnPauzesPerDag;
    ListField cmbVerpakking;

    // Page 4, " Belt Load"
    bool rb30 = false, rb40 = false, rb50 = false, rb60 = false, rb70 = false, rb95 = false;
    ListField cmbBeltWidth{kBeltWidthDefaultIndex};

    // Page 5, "Installation Properties"
    std::string dfnPressure, dfnVolume;
    bool rbVertical = true, rbHorizontal = false;
    OptionalField dfnFlowrate{{}, false};
    std::string dfnDiameter, dfnLength, dfnBocht90, dfnBochtT;
    bool rbPURCu = true, rbSIVL = false;

    // The calculations chosen in the introduction dialog: 1 chosen, 0 not.
    int cbVerblijftijd = 0, cbStikstofVerbruik = 0, cbDrukval = 0, cbWarmteInlek = 0;

    // Working variables of the ingredient table.
    std::int16_t nProduct = 0;         // row (1..5) the add-product dialog fills
    std::int16_t AantalProducten = 0;  // rows in use, as last counted for equal shares
    bool bAuto = false;                // true while the add-product dialog writes a row

    // Field by field, so that a field added later takes part in every comparison.
    bool operator==(const ProjectInputs&) const = default;
};

// The choice the record holds (its four check boxes).
CalculationChoice ChosenCalculations(const ProjectInputs& in);

// Text of a list's selected item; empty when nothing is selected.
std::string_view WerkwijzeText(const ProjectInputs& in);
std::string_view VerpakkingText(const ProjectInputs& in);
std::string_view BeltWidthText(const ProjectInputs& in);

// The shape options form one group: selecting one deselects the others.
enum class Shape { None, HalveBol, Bol, Plat, Filet, Bakje, Driehoek };
void SelectShape(ProjectInputs& in, Shape shape);
Shape SelectedShape(const ProjectInputs& in);

// The belt-load options form one group; fraction of the belt covered.
enum class BeltLoad { None, P30, P40, P50, P60, P70, P95 };
void SelectBeltLoad(ProjectInputs& in, BeltLoad load);
BeltLoad SelectedBeltLoad(const ProjectInputs& in);

void SelectVesselPosition(ProjectInputs& in, bool vertical);
void SelectInsulation(ProjectInputs& in, bool pur);

}  // namespace lnc

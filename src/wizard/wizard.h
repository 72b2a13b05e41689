#pragma once
// The wizard's behaviour without a screen: the state the main window shows
// besides the field texts (page visibility and markers, colours, optional
// controls, the Calculate button), the page checks, the field rules that run
// on every change, the introduction dialog's choice of pages, and navigation.
//
// Every change of a field goes through SetText, which — like a text box's
// change event — does nothing when the text stays the same and otherwise runs
// the field's rule at once. A rule that rewrites a field therefore runs that
// field's rule again, nested, exactly as the controls' own events would.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ground/fields.h"
#include "ground/project_inputs.h"
#include "product/add_product.h"

namespace lnc {

inline constexpr const char* kCalculateToolTip = "Calculate";
inline constexpr const char* kFillInToolTip = "Please Fill in All Required Fields";
inline constexpr const char* kEnterNumericValue = "Enter Numeric Value.";
// Temperatures below this (°C) cannot be reached in the freezer: shown red.
inline constexpr double kLowestTemperature = -60.0;
// The vessels are rated for a pressure set point from 1 to 10 bar, both included.
inline constexpr double kLowestPressure = 1.0;
inline constexpr double kHighestPressure = 10.0;
// Half width of the band around the freezing point in which the user is asked
// for the crystallised percentage, °C.
inline constexpr double kCrystalBand = 2.0;

// Why a field is red, as its tooltip says while it is.
inline constexpr const char* kPressureRangeToolTip = "Between 1 and 10 bar";
inline constexpr const char* kTemperatureLimitToolTip = "Not below -60 °C";
inline constexpr const char* kShareSumToolTip = "The shares must add up to 100";
// The page markers' tooltips; an incomplete page's names what keeps it so.
inline constexpr const char* kPageCompleteToolTip = "Complete";
inline constexpr const char* kPageIncompleteToolTip = "Incomplete";

// What the main window shows besides the texts.
struct WizardView {
    std::array<bool, kPageCount> pageVisible{true, true, true, true, true, true};
    // Page markers: complete (green) or incomplete (red); page 0 has none.
    std::array<bool, kPageCount> pageComplete{};
    bool pbBerekenEnabled = false;
    std::string pbBerekenToolTip = kFillInToolTip;
    // Colours: red marks a value out of range.
    bool dfnPressureRed = false, dfnTempInRed = false, dfnTempOutRed = false, dfnFactor_SumRed = false;
    bool lblCheckTempVisible = false;  // "Temperature at Inlet > Temperature at Outlet !!"
    bool frameDimensionsVisible = true;
    Shape shapePicture = Shape::None;  // the one shape picture shown, if any
    bool pbNext4Visible = true;
};

class Wizard {
public:
    ProjectInputs in;
    WizardView view;

    // Asks the window to show "Enter Numeric Value." and waits until the user
    // has closed the message. Without one, the message is not shown.
    std::function<void()> showNumericMessage;

    // The load steps of the main window, in order.
    void Load();

    // A new project: every input and what the window shows as right after
    // start-up (Load), every field to be shown anew.
    void Reset();

    // Opens a project (its inputs as a project file holds them): a new
    // project, the project's choice of calculations with the pages it needs,
    // then every choice and field through the same rules as typing, page by
    // page in the order a user fills them.
    void OpenProject(const ProjectInputs& project);
    void HideTabs();

    // A field's text changes (typed, or written by the program).
    void SetText(Field f, std::string text);

    // Selections (the options' and lists' click events).
    void ClickShape(Shape shape);
    void ClickBeltLoad(BeltLoad load);
    void ClickWerkwijze(int index);
    void ClickVerpakking(int index);
    void ClickVesselPosition(bool vertical);
    void ClickInsulation(bool pur);
    void SelectBeltWidth(int index);

    // The window became the active one.
    void Activate();

    // The introduction dialog's choice as it stands: which pages and whether
    // the flow field are offered (pages 1 to 5 hidden first).
    void ShowChosenTabs(const CalculationChoice& choice);
    // The choice made ("Next"): copied into the four check boxes of the
    // record, in the order pressure drop, nitrogen consumption, residence
    // time, heat leak.
    void SetChoices(const CalculationChoice& choice);

    // Navigation: the page a back or forward button leads to, or -1 for none.
    int NextPage(int fromPage) const;
    int PreviousPage(int fromPage) const;

    // The page checks; each sets its marker and runs the overall check.
    void ProductPageCheck();
    void DimensionsPageCheck();
    void ProductionPageCheck();
    void BeltLoadPageCheck();
    void InstallationPageCheck();
    void OverallCheck();

    // What keeps a page incomplete: the captions of its fields (or choices)
    // that its check finds wanting, in the order of the page; empty when the
    // check would mark it complete. Changes nothing.
    std::vector<std::string> MissingOnPage(int page) const;
    // The page marker's tooltip: "Complete", or "Incomplete: " and what is missing.
    std::string MarkerToolTip(int page) const;
    // The tooltip of a field: why it is red, or empty while it is not.
    std::string FieldToolTip(Field f) const;

    // The add-product dialog's OK for row in.nProduct: the row takes what
    // the dialog showed, every row in use an equal share, and the sum and
    // averages are recalculated before the Product page check.
    void AddProduct(const ChosenProduct& chosen);

    // Fields rewritten by the core since the last call; the window copies
    // their texts into its controls.
    std::vector<Field> TakeWritten();

private:
    void onChanged(Field f);
    void onTemperatureChanged(Field f);
    void onDimensionChanged(Field f);
    void onPressureChanged();
    void afterIngredientTableChanged(bool factorSumValid);
    void runPageCheck(int page);
    void markWritten(Field f);
    void markIngredientTableWritten();

    std::vector<Field> written_;
};

}  // namespace lnc

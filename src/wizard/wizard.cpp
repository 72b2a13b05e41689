#include "wizard/wizard.h"

#include <algorithm>
#include <cmath>

#include "app/numbers.h"
#include "product/ingredients.h"

namespace lnc {
namespace {

// The wizard's checks take the text as typed (no normalisation of the mark).
bool numericNonZero(const std::string& text) {
    const auto v = NumericValue(text);
    return v && *v != 0;
}

bool emptyOrZeroText(const std::string& text) { return text.empty() || text == "0"; }

}  // namespace

void Wizard::Load() {
    // 1. The packaging items are the window's; 2. belt width "120".
    in.cmbBeltWidth.index = kBeltWidthDefaultIndex;
    // 3.
    HideTabs();
    // 4. Shape-selection reset, then the dimension group hidden until a shape is chosen.
    view.frameDimensionsVisible = true;
    view.shapePicture = Shape::None;
    view.frameDimensionsVisible = false;
    // 5.-6. Selecting the defaults runs the installation check each time.
    ClickVesselPosition(true);
    ClickInsulation(true);
    // 7.
    for (int p = kPageProduct; p <= kPageInstallation; ++p) view.pageComplete[static_cast<std::size_t>(p)] = false;
    // 8.
    in.dfnCrystal.Visible = false;
    // 9.
    view.pbBerekenEnabled = false;
    view.pbBerekenToolTip = kFillInToolTip;
}

void Wizard::HideTabs() {
    for (int p = kPageProduct; p <= kPageInstallation; ++p) view.pageVisible[static_cast<std::size_t>(p)] = false;
}

void Wizard::SetText(Field f, std::string text) {
    std::string& current = FieldText(in, f);
    if (current == text) return;  // no change, no event
    current = std::move(text);
    markWritten(f);
    onChanged(f);
}

void Wizard::onChanged(Field f) {
    if (IsRowNumber(f)) {
        if (!in.bAuto) CalculateAverage();
        return;
    }
    switch (f) {
        case Field::dfnTempIn:
        case Field::dfnTempOut: onTemperatureChanged(f); break;
        case Field::dfnCrystal: ProductPageCheck(); break;
        case Field::dfnH:
        case Field::dfnL:
        case Field::dfnA: onDimensionChanged(f); break;
        case Field::dfnWeight: DimensionsPageCheck(); break;
        case Field::dfnProdCapacteit:
        case Field::dfnUurPerDag:
        case Field::dfnDagenPerJaar:
        case Field::dfnPauzesPerDag: ProductionPageCheck(); break;
        case Field::dfnPressure: onPressureChanged(); break;
        case Field::dfnVolume:
        case Field::dfnDiameter:
        case Field::dfnLength:
        case Field::dfnBocht90:
        case Field::dfnBochtT:
        case Field::dfnFlowrate: InstallationPageCheck(); break;
        default: break;  // customer data, names and averages start nothing
    }
}

void Wizard::onTemperatureChanged(Field f) {
    const auto tin = NumericValue(in.dfnTempIn);
    const auto tout = NumericValue(in.dfnTempOut);
    const auto tf = NumericValue(in.dfnVriespunt_Avg);
    // Near the freezing point only part of the water may crystallise: ask for it.
    if (tin && tout && tf)
        in.dfnCrystal.Visible = std::abs(*tin - *tf) <= kCrystalBand || std::abs(*tout - *tf) <= kCrystalBand;
    if (tin && tout) view.lblCheckTempVisible = *tout > *tin;
    const bool inlet = f == Field::dfnTempIn;
    if (const auto changed = inlet ? tin : tout) (inlet ? view.dfnTempInRed : view.dfnTempOutRed) = *changed < kLowestTemperature;
    ProductPageCheck();
}

void Wizard::onDimensionChanged(Field f) {
    const std::string& text = FieldText(in, f);
    if (!text.empty() && !IsNumeric(text)) {
        if (showNumericMessage) showNumericMessage();
        SetText(f, {});
    }
    DimensionsPageCheck();
}

void Wizard::onPressureChanged() {
    if (const auto p = NumericValue(in.dfnPressure))
        view.dfnPressureRed = *p < 1 || *p > 10;  // the vessels are rated 1 to 10 bar
    else
        SetText(Field::dfnPressure, {});
    InstallationPageCheck();
}

void Wizard::ClickShape(Shape shape) {
    SelectShape(in, shape);
    view.frameDimensionsVisible = true;
    view.shapePicture = Shape::None;
    in.dfnA.Visible = shape != Shape::Bol;
    view.shapePicture = shape;
    DimensionsPageCheck();
}

void Wizard::ClickBeltLoad(BeltLoad load) {
    SelectBeltLoad(in, load);
    BeltLoadPageCheck();
}

void Wizard::ClickWerkwijze(int index) {
    in.cmbWerkwijze.index = index;
    if (index == kWerkwijzeContinuous) {
        view.pageVisible[kPageBeltLoad] = true;
        view.pbNext4Visible = true;
    } else {
        view.pageVisible[kPageBeltLoad] = false;
        view.pbNext4Visible = view.pageVisible[kPageInstallation];
    }
    ProductionPageCheck();
}

void Wizard::ClickVerpakking(int index) {
    in.cmbVerpakking.index = index;
    ProductionPageCheck();
}

void Wizard::ClickVesselPosition(bool vertical) {
    SelectVesselPosition(in, vertical);
    InstallationPageCheck();
}

void Wizard::ClickInsulation(bool pur) {
    SelectInsulation(in, pur);
    InstallationPageCheck();
}

void Wizard::SelectBeltWidth(int index) { in.cmbBeltWidth.index = index; }

void Wizard::Activate() {
    view.pbNext4Visible = in.cmbWerkwijze.index == kWerkwijzeContinuous || view.pageVisible[kPageInstallation];
}

void Wizard::ShowChosenTabs(bool residence, bool nitrogen, bool pressureDrop, bool heatLeak) {
    HideTabs();
    auto show = [this](std::initializer_list<int> pages, bool visible) {
        for (int p : pages) view.pageVisible[static_cast<std::size_t>(p)] = visible;
    };
    if (residence) show({kPageProduct, kPageDimensions, kPageProduction}, true);
    if (nitrogen || pressureDrop) show({kPageProduct, kPageDimensions, kPageProduction, kPageInstallation}, true);
    if (heatLeak) show({kPageInstallation}, true);
    // A pressure drop without a consumption to take the flow from asks for the flow.
    const bool flowTyped = pressureDrop && !residence && !nitrogen;
    if (flowTyped) show({kPageProduct, kPageDimensions, kPageProduction}, false);
    in.dfnFlowrate.Visible = flowTyped;
}

int Wizard::NextPage(int fromPage) const {
    switch (fromPage) {
        case kPageCustomer: return view.pageVisible[kPageProduct] ? kPageProduct : kPageInstallation;
        case kPageProduct: return kPageDimensions;
        case kPageDimensions: return kPageProduction;
        case kPageProduction:
            if (in.cmbWerkwijze.index == kWerkwijzeContinuous) return kPageBeltLoad;
            return view.pageVisible[kPageInstallation] ? kPageInstallation : -1;
        case kPageBeltLoad: return view.pageVisible[kPageInstallation] ? kPageInstallation : -1;
        default: return -1;
    }
}

int Wizard::PreviousPage(int fromPage) const {
    switch (fromPage) {
        case kPageProduct: return kPageCustomer;
        case kPageDimensions: return kPageProduct;
        case kPageProduction: return kPageDimensions;
        case kPageBeltLoad: return kPageProduction;
        case kPageInstallation:
            if (view.pageVisible[kPageBeltLoad]) return kPageBeltLoad;
            if (view.pageVisible[kPageProduction]) return kPageProduction;
            return kPageCustomer;
        default: return -1;
    }
}

void Wizard::ProductPageCheck() {
    bool complete = !view.lblCheckTempVisible && !view.dfnTempInRed && !view.dfnTempOutRed && !view.dfnFactor_SumRed &&
                    !emptyOrZeroText(in.dfnDensiteit_Avg) && !emptyOrZeroText(in.dfnLatent_Avg) &&
                    !emptyOrZeroText(in.dfnSHA_Avg) && !emptyOrZeroText(in.dfnSHB_Avg) &&
                    !in.dfnVriespunt_Avg.empty() && !in.dfnTempIn.empty() && !in.dfnTempOut.empty();
    if (complete && in.dfnCrystal.Visible) complete = IsNumeric(in.dfnCrystal.text);
    view.pageComplete[kPageProduct] = complete;
    OverallCheck();
}

void Wizard::DimensionsPageCheck() {
    bool complete = true;
    const Shape shape = SelectedShape(in);
    if (shape == Shape::None) {
        complete = false;
    } else {
        const std::string* required[] = {&in.dfnH, &in.dfnA.text, &in.dfnL, &in.dfnWeight};
        for (const std::string* text : required) {
            if (text == &in.dfnA.text && shape == Shape::Bol) continue;  // a sphere has no width
            if (!numericNonZero(*text)) complete = false;
        }
    }
    view.pageComplete[kPageDimensions] = complete;
    OverallCheck();
}

void Wizard::ProductionPageCheck() {
    view.pageComplete[kPageProduction] = !VerpakkingText(in).empty() && IsNumeric(in.dfnProdCapacteit) &&
                                         IsNumeric(in.dfnUurPerDag) && IsNumeric(in.dfnDagenPerJaar) &&
                                         IsNumeric(in.dfnPauzesPerDag);
    OverallCheck();
}

void Wizard::BeltLoadPageCheck() {
    view.pageComplete[kPageBeltLoad] = SelectedBeltLoad(in) != BeltLoad::None;
    OverallCheck();
}

void Wizard::InstallationPageCheck() {
    bool complete = true;
    if (!IsNumeric(in.dfnPressure)) {
        SetText(Field::dfnPressure, {});
        complete = false;
    }
    if (view.dfnPressureRed) complete = false;
    for (Field f : {Field::dfnVolume, Field::dfnDiameter, Field::dfnLength, Field::dfnBocht90, Field::dfnBochtT}) {
        if (!IsNumeric(FieldText(in, f))) {
            SetText(f, {});  // a non-number here disappears without a message
            complete = false;
        }
    }
    if (in.dfnFlowrate.Visible && !numericNonZero(in.dfnFlowrate.text)) complete = false;
    view.pageComplete[kPageInstallation] = complete;
    OverallCheck();
}

void Wizard::OverallCheck() {
    bool blocking = false;
    for (int p = kPageProduct; p <= kPageInstallation; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (view.pageVisible[i] && !view.pageComplete[i]) blocking = true;
    }
    view.pbBerekenEnabled = !blocking;
    view.pbBerekenToolTip = blocking ? kFillInToolTip : kCalculateToolTip;
}

void Wizard::CalculateAverage() {
    view.dfnFactor_SumRed = !lnc::CalculateAverage(in);
    markIngredientTableWritten();
    ProductPageCheck();
}

void Wizard::CalculateFactor() {
    lnc::CalculateFactor(in);
    markIngredientTableWritten();
}

std::vector<Field> Wizard::TakeWritten() {
    std::vector<Field> out;
    out.swap(written_);
    return out;
}

void Wizard::markWritten(Field f) {
    if (std::find(written_.begin(), written_.end(), f) == written_.end()) written_.push_back(f);
}

void Wizard::markIngredientTableWritten() {
    for (int row = 1; row <= kIngredientRows; ++row)
        for (int c = 0; c < kRowColumnCount; ++c) markWritten(RowField(static_cast<RowColumn>(c), row));
    for (Field f : {Field::dfnFactor_Sum, Field::dfnVriespunt_Avg, Field::dfnSHA_Avg, Field::dfnSHB_Avg,
                    Field::dfnLatent_Avg, Field::dfnDensiteit_Avg})
        markWritten(f);
}

}  // namespace lnc

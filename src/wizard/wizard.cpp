#include "wizard/wizard.h"

#include <algorithm>
#include <cmath>

#include "ground/numbers.h"
#include "product/ingredients.h"

namespace lnc {
namespace {

// The wizard's checks read a field the way the calculations will: either
// decimal mark, through NormalizeDecimal. The text itself is never rewritten.
bool numeric(const std::string& text) { return FieldValue(text).has_value(); }

bool numericNonZero(const std::string& text) {
    const auto v = FieldValue(text);
    return v && *v != 0;
}

// The one rule by which a number field refuses what was typed: only a text
// that no further typing can turn into a number. A number still being typed
// ("-", ",", "2e-") is left alone; it keeps its page incomplete meanwhile.
bool refused(const std::string& text) { return ReadTypedNumber(text) == TypedNumber::NotANumber; }

bool emptyOrZeroText(const std::string& text) { return text.empty() || text == "0"; }


}  // namespace

void Wizard::Load() {
    // 1. The packaging items are the window's; 2. belt width "120".
    in.cmbBeltWidth.index = kBeltWidthDefaultIndex;
    // 3.
    HideTabs();
    // 4. No shape picture, and the dimension group hidden until a shape is chosen.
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

void Wizard::Reset() {
    in = ProjectInputs{};
    view = WizardView{};
    Load();
    for (const FieldInfo& info : AllFields()) markWritten(info.field);
}

void Wizard::OpenProject(const ProjectInputs& project) {
    Reset();
    const CalculationChoice choice = ChosenCalculations(project);
    ShowChosenTabs(choice);
    SetChoices(choice);
    const auto type = [&](Field f) { SetText(f, FieldText(project, f)); };

    for (Field f : {Field::dfsNaam, Field::dfsAdres, Field::dfsPostCode, Field::dfsGemeente, Field::dfsLand}) type(f);
    // The ingredient rows: names first, so that every number counts as it is typed.
    for (int row = 1; row <= kIngredientRows; ++row)
        for (RowColumn c : {RowColumn::Cat, RowColumn::Prod}) type(RowField(c, row));
    for (int row = 1; row <= kIngredientRows; ++row)
        for (RowColumn c : {RowColumn::Vries, RowColumn::SHA, RowColumn::SHB, RowColumn::Latent, RowColumn::Dens,
                            RowColumn::Factor})
            type(RowField(c, row));
    for (Field f : {Field::dfnTempIn, Field::dfnTempOut, Field::dfnCrystal}) type(f);

    if (const Shape shape = SelectedShape(project); shape != Shape::None) ClickShape(shape);
    for (Field f : {Field::dfnH, Field::dfnL, Field::dfnA, Field::dfnWeight}) type(f);

    if (project.cmbWerkwijze.index >= 0) ClickWerkwijze(project.cmbWerkwijze.index);
    for (Field f : {Field::dfnProdCapacteit, Field::dfnUurPerDag, Field::dfnDagenPerJaar, Field::dfnPauzesPerDag}) type(f);
    if (project.cmbVerpakking.index >= 0) ClickVerpakking(project.cmbVerpakking.index);

    if (const BeltLoad load = SelectedBeltLoad(project); load != BeltLoad::None) ClickBeltLoad(load);
    SelectBeltWidth(project.cmbBeltWidth.index);

    ClickVesselPosition(project.rbVertical);
    ClickInsulation(project.rbPURCu);
    for (Field f : {Field::dfnPressure, Field::dfnVolume, Field::dfnFlowrate, Field::dfnDiameter, Field::dfnLength,
                    Field::dfnBocht90, Field::dfnBochtT})
        type(f);
    Activate();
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
        // Not while the add-product dialog writes a row.
        if (const auto valid = RecalculateAfterEdit(in)) afterIngredientTableChanged(*valid);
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
    const auto tin = FieldValue(in.dfnTempIn);
    const auto tout = FieldValue(in.dfnTempOut);
    const auto tf = FieldValue(in.dfnVriespunt_Avg);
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
    if (refused(text)) {
        if (showNumericMessage) showNumericMessage();
        SetText(f, {});
    }
    DimensionsPageCheck();
}

void Wizard::onPressureChanged() {
    // An unfinished number keeps the colour it had, as an emptied field does.
    if (const auto p = FieldValue(in.dfnPressure))
        view.dfnPressureRed = *p < kLowestPressure || *p > kHighestPressure;
    else if (refused(in.dfnPressure))
        SetText(Field::dfnPressure, {});
    InstallationPageCheck();
}

void Wizard::ClickShape(Shape shape) {
    SelectShape(in, shape);
    // The dimension group and the picture of this shape; a sphere has no width.
    view.frameDimensionsVisible = true;
    view.shapePicture = shape;
    in.dfnA.Visible = shape != Shape::Bol;
    DimensionsPageCheck();
}

void Wizard::ClickBeltLoad(BeltLoad load) {
    SelectBeltLoad(in, load);
    BeltLoadPageCheck();
}

void Wizard::ClickWerkwijze(int index) {
    in.cmbWerkwijze.index = index;
    if (index == kWerkwijzeContinuous) {
        // The belt load belongs to the production: a hidden production page
        // (a project opened for the pipe alone) does not bring it up.
        view.pageVisible[kPageBeltLoad] = view.pageVisible[kPageProduction];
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

void Wizard::ShowChosenTabs(const CalculationChoice& choice) {
    const auto [residence, nitrogen, pressureDrop, heatLeak] = choice;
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
    // The choice made again later ("Calculations..."): continuous production
    // already chosen on a shown production page keeps its belt-load page.
    if (view.pageVisible[kPageProduction] && in.cmbWerkwijze.index == kWerkwijzeContinuous)
        view.pageVisible[kPageBeltLoad] = true;
}

void Wizard::SetChoices(const CalculationChoice& choice) {
    in.cbDrukval = choice.pressureDrop ? 1 : 0;
    in.cbStikstofVerbruik = choice.nitrogen ? 1 : 0;
    in.cbVerblijftijd = choice.residence ? 1 : 0;
    in.cbWarmteInlek = choice.heatLeak ? 1 : 0;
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

std::vector<std::string> Wizard::MissingOnPage(int page) const {
    std::vector<std::string> missing;
    auto need = [&missing](bool ok, std::string what) {
        if (!ok && std::find(missing.begin(), missing.end(), what) == missing.end()) missing.push_back(std::move(what));
    };
    switch (page) {
        case kPageProduct:
            // The shares and averages, then the temperatures, in the order of the page.
            need(!view.dfnFactor_SumRed, FieldLabel(Field::dfnFactor_Sum));
            need(!in.dfnVriespunt_Avg.empty(), FieldLabel(Field::dfnVriespunt_Avg));  // "0" is a freezing point
            need(!emptyOrZeroText(in.dfnSHA_Avg), FieldLabel(Field::dfnSHA_Avg));
            need(!emptyOrZeroText(in.dfnSHB_Avg), FieldLabel(Field::dfnSHB_Avg));
            need(!emptyOrZeroText(in.dfnLatent_Avg), FieldLabel(Field::dfnLatent_Avg));
            need(!emptyOrZeroText(in.dfnDensiteit_Avg), FieldLabel(Field::dfnDensiteit_Avg));
            // The order warning concerns both temperatures.
            need(!view.lblCheckTempVisible && !view.dfnTempInRed && !in.dfnTempIn.empty(), FieldLabel(Field::dfnTempIn));
            need(!view.lblCheckTempVisible && !view.dfnTempOutRed && !in.dfnTempOut.empty(), FieldLabel(Field::dfnTempOut));
            need(!in.dfnCrystal.Visible || numeric(in.dfnCrystal.text), FieldLabel(Field::dfnCrystal));
            break;
        case kPageDimensions: {
            const Shape shape = SelectedShape(in);
            if (shape == Shape::None) {
                need(false, kShapeCaption);
                break;
            }
            need(numericNonZero(in.dfnH), FieldLabel(Field::dfnH));
            if (shape != Shape::Bol) need(numericNonZero(in.dfnA.text), FieldLabel(Field::dfnA));  // a sphere has no width
            need(numericNonZero(in.dfnL), FieldLabel(Field::dfnL));
            need(numericNonZero(in.dfnWeight), FieldLabel(Field::dfnWeight));
            break;
        }
        case kPageProduction:
            // Zero and negative numbers are accepted; the type of production is not required.
            need(!VerpakkingText(in).empty(), kPackagingCaption);
            for (Field f : {Field::dfnProdCapacteit, Field::dfnUurPerDag, Field::dfnDagenPerJaar, Field::dfnPauzesPerDag})
                need(numeric(FieldText(in, f)), FieldLabel(f));
            break;
        case kPageBeltLoad: need(SelectedBeltLoad(in) != BeltLoad::None, kBeltLoadCaption); break;
        case kPageInstallation:
            need(numeric(in.dfnPressure) && !view.dfnPressureRed, FieldLabel(Field::dfnPressure));
            for (Field f : {Field::dfnVolume, Field::dfnDiameter, Field::dfnLength, Field::dfnBocht90, Field::dfnBochtT})
                need(numeric(FieldText(in, f)), FieldLabel(f));
            // A hidden flow-rate field is ignored; a shown one needs a flow.
            need(!in.dfnFlowrate.Visible || numericNonZero(in.dfnFlowrate.text), FieldLabel(Field::dfnFlowrate));
            break;
        default: break;
    }
    return missing;
}

void Wizard::runPageCheck(int page) {
    view.pageComplete[static_cast<std::size_t>(page)] = MissingOnPage(page).empty();
    OverallCheck();
}

void Wizard::ProductPageCheck() { runPageCheck(kPageProduct); }
void Wizard::DimensionsPageCheck() { runPageCheck(kPageDimensions); }
void Wizard::ProductionPageCheck() { runPageCheck(kPageProduction); }
void Wizard::BeltLoadPageCheck() { runPageCheck(kPageBeltLoad); }

void Wizard::InstallationPageCheck() {
    // A text that cannot become a number disappears without a message; the
    // emptying runs this check again, nested, before this run goes on.
    if (refused(in.dfnPressure)) SetText(Field::dfnPressure, {});
    for (Field f : {Field::dfnVolume, Field::dfnDiameter, Field::dfnLength, Field::dfnBocht90, Field::dfnBochtT})
        if (refused(FieldText(in, f))) SetText(f, {});
    runPageCheck(kPageInstallation);
}

std::string Wizard::MarkerToolTip(int page) const {
    if (view.pageComplete[static_cast<std::size_t>(page)]) return kPageCompleteToolTip;
    const std::vector<std::string> missing = MissingOnPage(page);
    std::string tip = kPageIncompleteToolTip;
    for (std::size_t i = 0; i < missing.size(); ++i) tip += (i == 0 ? ": " : ", ") + missing[i];
    return tip;
}

std::string Wizard::FieldToolTip(Field f) const {
    switch (f) {
        case Field::dfnPressure: return view.dfnPressureRed ? kPressureRangeToolTip : "";
        case Field::dfnTempIn: return view.dfnTempInRed ? kTemperatureLimitToolTip : "";
        case Field::dfnTempOut: return view.dfnTempOutRed ? kTemperatureLimitToolTip : "";
        case Field::dfnFactor_Sum: return view.dfnFactor_SumRed ? kShareSumToolTip : "";
        default: return {};
    }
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

void Wizard::AddProduct(const ChosenProduct& chosen) { afterIngredientTableChanged(AddProductToTable(in, chosen)); }

void Wizard::afterIngredientTableChanged(bool factorSumValid) {
    view.dfnFactor_SumRed = !factorSumValid;
    markIngredientTableWritten();
    ProductPageCheck();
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

/*
 * Reads and writes the user's choices in a ProjectInputs record: the four calculation check boxes
 * become one CalculationChoice, list indices become the text of their fixed item, and the shape
 * and belt-load groups are set and read as one enum over their boolean fields. Setters write every
 * flag of a group, so no earlier selection survives, and getters scan the flags in a fixed order.
 */
#include "ground/project_inputs.h"

namespace lnc {
namespace {

template <std::size_t N>
std::string_view itemText(const std::array<std::string_view, N>& items, int index) {
    // Index -1 (nothing selected) or any index past the list gives an empty text instead of an
    // out-of-range access.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
    return items[static_cast<std::size_t>(index)];
}

}  // namespace

CalculationChoice ChosenCalculations(const ProjectInputs& in) {
    // Any nonzero value counts as chosen, not only 1.
    return {in.cbVerblijftijd != 0, in.cbStikstofVerbruik != 0, in.cbDrukval != 0, in.cbWarmteInlek != 0};
}

std::string_view WerkwijzeText(const ProjectInputs& in) { return itemText(kWerkwijzeItems, in.cmbWerkwijze.index); }
std::string_view VerpakkingText(const ProjectInputs& in) { return itemText(kVerpakkingItems, in.cmbVerpakking.index); }
std::string_view BeltWidthText(const ProjectInputs& in) { return itemText(kBeltWidthItems, in.cmbBeltWidth.index); }

void SelectShape(ProjectInputs& in, Shape shape) {
    // Shape::None matches no flag and so clears the whole group.
    in.rbHalveBol = shape == Shape::HalveBol;
    in.rbBol = shape == Shape::Bol;
    in.rbPlat = shape == Shape::Plat;
    in.rbFilet = shape == Shape::Filet;
    in.rbBakje = shape == Shape::Bakje;
    in.rbDriehoek = shape == Shape::Driehoek;
}

Shape SelectedShape(const ProjectInputs& in) {
    // Should a record hold several flags, the first in this order wins; with none set the result
    // is Shape::None.
    if (in.rbHalveBol) return Shape::HalveBol;
    if (in.rbBol) return Shape::Bol;
    if (in.rbPlat) return Shape::Plat;
    if (in.rbFilet) return Shape::Filet;
    if (in.rbBakje) return Shape::Bakje;
    if (in.rbDriehoek) return Shape::Driehoek;
    return Shape::None;
}

void SelectBeltLoad(ProjectInputs& in, BeltLoad load) {
    in.rb30 = load == BeltLoad::P30;
    in.rb40 = load == BeltLoad::P40;
    in.rb50 = load == BeltLoad::P50;
    in.rb60 = load == BeltLoad::P60;
    in.rb70 = load == BeltLoad::P70;
    in.rb95 = load == BeltLoad::P95;
}

BeltLoad SelectedBeltLoad(const ProjectInputs& in) {
    if (in.rb30) return BeltLoad::P30;
    if (in.rb40) return BeltLoad::P40;
    if (in.rb50) return BeltLoad::P50;
    if (in.rb60) return BeltLoad::P60;
    if (in.rb70) return BeltLoad::P70;
    if (in.rb95) return BeltLoad::P95;
    return BeltLoad::None;
}

void SelectVesselPosition(ProjectInputs& in, bool vertical) {
    in.rbVertical = vertical;
    in.rbHorizontal = !vertical;
}

void SelectInsulation(ProjectInputs& in, bool pur) {
    in.rbPURCu = pur;
    in.rbSIVL = !pur;
}

}  // namespace lnc

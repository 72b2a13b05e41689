/*
 * Fills the add-product dialog's property texts from a database record. On OK it copies the
 * dialog's texts into one ingredient row and recalculates the shares and averages.
 */
#include "product/add_product.h"

#include "ground/numbers.h"
#include "product/ingredients.h"

namespace lnc {

// Only an exact match with kMissingValue shows as the missing text.
std::string PropertyText(double value) { return value == kMissingValue ? std::string(kMissingText) : NumberText(value); }

void ShowProperties(const ProductRecord& record, ChosenProduct& shown) {
    shown.latent = PropertyText(record.Latent);
    shown.sha = PropertyText(record.SHA);
    shown.shb = PropertyText(record.SHB);
    shown.vriespunt = PropertyText(record.Vriespunt);
    shown.densiteit = PropertyText(record.Densiteit);
}

bool AddProductToTable(ProjectInputs& in, const ChosenProduct& chosen) {
    // While bAuto is set RecalculateAfterEdit does nothing. An nProduct outside 1..5 writes no row
    // but still recalculates. Shares come before the sum and the averages, which read them.
    in.bAuto = true;
    if (in.nProduct >= 1 && in.nProduct <= kIngredientRows) {
        const auto r = static_cast<std::size_t>(in.nProduct - 1);
        in.dfsCat[r] = chosen.category;
        in.dfsProd[r] = chosen.product;
        in.dfnVries[r] = chosen.vriespunt;
        in.dfnSHA[r] = chosen.sha;
        in.dfnSHB[r] = chosen.shb;
        in.dfnLatent[r] = chosen.latent;
        in.dfnDens[r] = chosen.densiteit;
    }
    CalculateFactor(in);
    const bool valid = CalculateAverage(in);
    in.bAuto = false;
    return valid;
}

}  // namespace lnc

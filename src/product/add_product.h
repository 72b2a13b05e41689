#pragma once
// The add-product dialog's part without a screen: the texts it shows for a
// product of the database, and its OK, which puts what it shows into a row of
// the ingredient table and gives every row in use an equal share.

#include <string>

#include "ground/project_inputs.h"
#include "product/product_database.h"

namespace lnc {

// A property as the dialog shows it: its number text, or "  -  " when the
// database gives no number for it.
std::string PropertyText(double value);

// What the dialog shows when OK is pressed, as screen text (UTF-8): the
// category and product picked (empty when none), and the five property texts
// exactly as the fields show them. These are copied into the row as they stand.
struct ChosenProduct {
    std::string category, product;
    std::string vriespunt, sha, shb, latent, densiteit;
    bool operator==(const ChosenProduct&) const = default;
};

// The five property texts of a record, as the dialog shows them.
void ShowProperties(const ProductRecord& record, ChosenProduct& shown);

// OK: writes `chosen` into row in.nProduct (1 to 5; any other row writes
// nothing; the row's share is not copied), then gives every row in use the
// same share and recalculates the sum and the averages, with bAuto set
// meanwhile. Returns the validity of the share sum (CalculateAverage).
bool AddProductToTable(ProjectInputs& in, const ChosenProduct& chosen);

}  // namespace lnc

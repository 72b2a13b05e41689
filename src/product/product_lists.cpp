/*
 * Builds the lists for choosing a product: categories in file order, the product names of one
 * category, and the record behind a chosen name. Each walks records 0 to AantalItems - 1, so
 * AantalItems must not exceed the size of Products.
 */
#include "product/product_lists.h"

namespace lnc {
namespace {

bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::vector<std::string> ListCategories(const ProductDatabase& db) {
    std::vector<std::string> categories;
    std::string last;
    for (int r = 0; r < db.AantalItems; ++r) {
        const std::string& cat = db.Products[static_cast<std::size_t>(r)].Categorie;
        // This compares with the last category listed, not with the previous record, so only runs
        // are merged: A, A, blank, A, B, A gives A, B, A.
        if (cat != last && !blank(cat)) {
            categories.push_back(cat);
            last = cat;
        }
    }
    return categories;
}

std::vector<std::string> ListProducts(const ProductDatabase& db, const std::string& category) {
    std::vector<std::string> products;
    for (int r = 0; r < db.AantalItems; ++r) {
        const ProductRecord& rec = db.Products[static_cast<std::size_t>(r)];
        if (rec.Categorie == category) products.push_back(rec.Bestanddeel);
    }
    return products;
}

const ProductRecord* ShownRecord(const ProductDatabase& db, const std::string& name) {
    const ProductRecord* shown = nullptr;
    for (int r = 0; r < db.AantalItems; ++r) {
        const ProductRecord& rec = db.Products[static_cast<std::size_t>(r)];
        // The loop never stops early, so a name held by several records gives the last of them,
        // and nullptr when none matches.
        if (rec.Bestanddeel == name) shown = &rec;
    }
    return shown;
}

}  // namespace lnc

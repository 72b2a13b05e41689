#pragma once
// What the add-product dialog lists from the product table: the categories,
// the products of a category, and the record shown for a chosen name. Names
// are compared exactly as the database stores them (Windows-1252 bytes).

#include <string>
#include <vector>

#include "product/product_database.h"

namespace lnc {

// Categories in file order, one entry per run of consecutive records that
// carry it; a category that comes back after another is listed again, and
// blank ones are skipped without ending a run.
std::vector<std::string> ListCategories(const ProductDatabase& db);

// Names of the records of exactly this category, in file order.
std::vector<std::string> ListProducts(const ProductDatabase& db, const std::string& category);

// The record whose values are shown for a chosen name: the last one in file
// order that carries it, whatever its category; nullptr when none does.
const ProductRecord* ShownRecord(const ProductDatabase& db, const std::string& name);

}  // namespace lnc

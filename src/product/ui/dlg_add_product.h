#pragma once
// dlgAddProduct: takes an ingredient from the product database into one row
// of the ingredient table. The user picks a category, then a product of it;
// OK, enabled once a product is picked, hands over what the dialog shows
// (chosen()), which the caller puts into the row the add button chose
// (AddProductToTable, product/add_product.h).
// The layout is the form dlg_add_product.ui.

#include <QDialog>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "product/add_product.h"
#include "product/product_database.h"

namespace Ui {
class DlgAddProduct;
}

namespace lnc {

class DlgAddProduct : public QDialog {
    Q_OBJECT
public:
    // Reads the database from the first of `candidates` that exists, at the
    // first opening of the run (a failed reading is tried again at the next
    // opening), and fills the category list.
    DlgAddProduct(QWidget* owner, ProductDatabase& db, const std::vector<std::filesystem::path>& candidates);
    ~DlgAddProduct() override;

    // What the reading of the database reported, empty when all went well.
    QString loadMessage() const { return loadMessage_; }

    // What the dialog shows: the category and product picked and the five
    // property texts, as OK hands them over.
    ChosenProduct chosen() const;

public slots:
    void accept() override;

private:
    void loadProducts(const std::vector<std::filesystem::path>& candidates);
    void showProblem(const QString& problem);
    void onCategoryChosen(int index);
    void onProductChosen(int index);

    ProductDatabase& db_;
    std::unique_ptr<Ui::DlgAddProduct> ui_;
    QString loadMessage_;
    // The database's own bytes behind each entry of the two lists: names are
    // compared exactly as stored, not as shown.
    std::vector<std::string> categories_;
    std::vector<std::string> products_;
};

}  // namespace lnc

#pragma once
// dlgAddProduct: takes an ingredient from the product database into one row
// of the ingredient table. The user picks a category, then a product of it;
// OK writes the row the add button chose and gives every row in use an equal
// share.

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lnc {

class FrmMain;
struct ProductDatabase;

class DlgAddProduct : public QDialog {
    Q_OBJECT
public:
    // Reads the database at the first opening of the run (a failed reading is
    // tried again at the next opening) and fills the category list.
    explicit DlgAddProduct(FrmMain* owner);

    // What the reading of the database reported, empty when all went well.
    QString loadMessage() const { return loadMessage_; }

public slots:
    void accept() override;

private:
    void loadProducts();
    void onCategoryChosen(int index);
    void onProductChosen(int index);

    FrmMain* owner_;
    ProductDatabase& db_;
    QString loadMessage_;
    QComboBox* cmbCategorie_ = nullptr;
    QComboBox* cmbBestanddeel_ = nullptr;
    QLineEdit* dfnVriespunt_ = nullptr;
    QLineEdit* dfnSHA_ = nullptr;
    QLineEdit* dfnSHB_ = nullptr;
    QLineEdit* dfnLatent_ = nullptr;
    QLineEdit* dfnDensiteit_ = nullptr;
    QLabel* lblProblem_ = nullptr;
    QPushButton* okButton_ = nullptr;
    // The database's own bytes behind each entry of the two lists: names are
    // compared exactly as stored, not as shown.
    std::vector<std::string> categories_;
    std::vector<std::string> products_;
};

}  // namespace lnc

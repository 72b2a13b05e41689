#include "product/ui/dlg_add_product.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "app/company.h"
#include "app/numbers.h"
#include "app/ui/layout_util.h"
#include "app/ui/window_registry.h"
#include "product/cp1252.h"
#include "product/product_database.h"
#include "product/product_lists.h"
#include "wizard/ui/frm_main.h"

namespace lnc {

using ui::AddLabel;
using ui::Twips;

namespace {

QString screenText(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// A property as the dialog shows it: its number text, or "  -  " when missing.
QString propertyText(double value) {
    return QString::fromStdString(value == kMissingValue ? std::string(kMissingText) : NumberText(value));
}

// Tells why nothing can be added, below the values and across the dialog,
// which grows to hold the whole text: it names the file, where it was looked
// for and what to do, and none of that may be cut off. A word the label cannot
// break (a long path) widens the dialog, up to the width of the screen.
void ShowProblem(QDialog* dialog, QLabel* label, const QString& problem) {
    const int margin = ui::Px(240);
    const int gap = ui::Px(120);
    const QFontMetrics metrics = label->fontMetrics();
    int widestWord = 0;
    for (const QString& line : problem.split('\n'))
        for (const QString& word : line.split(' ', Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
    int width = std::max(dialog->width(), widestWord + 2 * margin + 2 * label->margin() + 2);
    if (const QScreen* screen = dialog->screen()) width = std::min(width, screen->availableGeometry().width());

    label->setText(problem);
    const int textWidth = width - 2 * margin;
    const int buttonsTop = ui::Px(2760);
    label->setGeometry(margin, buttonsTop, textWidth, label->heightForWidth(textWidth));
    label->show();

    // The buttons move below the text, keeping their place from the right edge.
    const int shift = width - dialog->width();
    const int top = label->geometry().bottom() + 1 + gap;
    int bottom = top;
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        button->move(button->x() + shift, top);
        bottom = std::max(bottom, button->geometry().bottom() + 1);
    }
    dialog->setFixedSize(width, bottom + ui::Px(3240 - 2760 - 375));
}

}  // namespace

DlgAddProduct::DlgAddProduct(FrmMain* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      owner_(owner),
      db_(owner->productDatabase()) {
    setObjectName("dlgAddProduct");
    setWindowTitle("Add Product");
    setFixedSize(ui::Px(6030), ui::Px(3240));
    windows::Register(this);

    cmbCategorie_ = new QComboBox(this);
    cmbCategorie_->setObjectName("cmbCategorie");
    cmbCategorie_->setGeometry(Twips(1680, 120, 4215, 315));
    AddLabel(this, "lblCategorie", "Category", Twips(240, 120, 1400, 315), cmbCategorie_);
    cmbBestanddeel_ = new QComboBox(this);
    cmbBestanddeel_->setObjectName("cmbBestanddeel");
    cmbBestanddeel_->setGeometry(Twips(1680, 480, 4215, 315));
    cmbBestanddeel_->setEnabled(false);
    AddLabel(this, "lblBestanddeel", "Product", Twips(240, 480, 1400, 315), cmbBestanddeel_);

    struct Row {
        QLineEdit** edit;
        const char* name;
        const char* label;
        const char* unit;
        int top;
    };
    const Row rows[] = {
        {&dfnVriespunt_, "dfnVriespunt", "Freezing Point", "°C", 960},
        {&dfnSHA_, "dfnSHA", "Specific Heat Above", "kJ / kg", 1320},
        {&dfnSHB_, "dfnSHB", "Specific Heat Below", "kJ / kg", 1680},
        {&dfnLatent_, "dfnLatent", "Latent Heat", "kJ / kg", 2040},
        {&dfnDensiteit_, "dfnDensiteit", "Density", "", 2400},
    };
    for (const Row& row : rows) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(row.name);
        edit->setReadOnly(true);
        edit->setGeometry(Twips(1800, row.top, 735, 285));
        *row.edit = edit;
        AddLabel(this, QString("lbl") + row.name, row.label, Twips(240, row.top, 1540, 285), edit);
        if (*row.unit) AddLabel(this, QString("lblUnit") + row.name, row.unit, Twips(2640, row.top, 800, 285));
    }

    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");
    cancel->setGeometry(Twips(3480, 2760, 1215, 375));
    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("OKButton");
    okButton_->setGeometry(Twips(4680, 2760, 1215, 375));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &DlgAddProduct::accept);
    connect(cancel, &QPushButton::clicked, this, &DlgAddProduct::reject);

    // Where the database cannot be read, the dialog says so (see ShowProblem).
    lblProblem_ = new QLabel(this);
    lblProblem_->setObjectName("lblProblem");
    lblProblem_->setWordWrap(true);
    lblProblem_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QPalette red = lblProblem_->palette();
    red.setColor(QPalette::WindowText, ui::kOutOfRange);
    lblProblem_->setPalette(red);
    lblProblem_->hide();

    setTabOrder(okButton_, cancel);
    setTabOrder(cancel, cmbCategorie_);
    setTabOrder(cmbCategorie_, cmbBestanddeel_);
    setTabOrder(cmbBestanddeel_, dfnVriespunt_);
    setTabOrder(dfnVriespunt_, dfnSHA_);
    setTabOrder(dfnSHA_, dfnSHB_);
    setTabOrder(dfnSHB_, dfnLatent_);
    setTabOrder(dfnLatent_, dfnDensiteit_);

    connect(cmbCategorie_, &QComboBox::activated, this, &DlgAddProduct::onCategoryChosen);
    connect(cmbBestanddeel_, &QComboBox::activated, this, &DlgAddProduct::onProductChosen);

    loadProducts();
}

void DlgAddProduct::loadProducts() {
    if (!db_.bProductsLoaded) {
        const LoadResult result = db_.LoadProducts(owner_->productDatabaseCandidates());
        loadMessage_ = QString::fromStdString(result.message);
    }

    categories_ = ListCategories(db_);
    for (const std::string& cat : categories_) cmbCategorie_->addItem(screenText(cat));
    cmbCategorie_->setCurrentIndex(-1);

    QString problem;
    if (!db_.bProductsLoaded)
        problem = loadMessage_ + "\n\nNo product can be added now; type the ingredient's values into the table "
                                 "instead, or close this dialog and try again once the file is in place.";
    else if (db_.AantalItems == 0)
        problem = "The product database holds no products, so there is nothing to add.";
    if (!problem.isEmpty()) {
        ShowProblem(this, lblProblem_, problem);
        okButton_->setEnabled(false);
        cmbCategorie_->setEnabled(false);
    }
}

void DlgAddProduct::onCategoryChosen(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= categories_.size()) return;
    const std::string& chosen = categories_[static_cast<std::size_t>(index)];
    if (chosen.empty()) return;
    cmbBestanddeel_->clear();
    cmbBestanddeel_->setEnabled(true);
    products_ = ListProducts(db_, chosen);
    for (const std::string& name : products_) cmbBestanddeel_->addItem(screenText(name));
    cmbBestanddeel_->setCurrentIndex(-1);
}

void DlgAddProduct::onProductChosen(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= products_.size()) return;
    const ProductRecord* rec = ShownRecord(db_, products_[static_cast<std::size_t>(index)]);
    if (!rec) return;
    dfnLatent_->setText(propertyText(rec->Latent));
    dfnSHA_->setText(propertyText(rec->SHA));
    dfnSHB_->setText(propertyText(rec->SHB));
    dfnVriespunt_->setText(propertyText(rec->Vriespunt));
    dfnDensiteit_->setText(propertyText(rec->Densiteit));
}

void DlgAddProduct::accept() {
    if (!okButton_->isEnabled()) return;
    ProjectInputs& in = owner_->inputs();
    in.bAuto = true;
    const int row = in.nProduct;
    if (row >= 1 && row <= kIngredientRows) {
        owner_->WriteField(RowField(RowColumn::Cat, row), cmbCategorie_->currentText());
        owner_->WriteField(RowField(RowColumn::Prod, row), cmbBestanddeel_->currentText());
        owner_->WriteField(RowField(RowColumn::Vries, row), dfnVriespunt_->text());
        owner_->WriteField(RowField(RowColumn::SHA, row), dfnSHA_->text());
        owner_->WriteField(RowField(RowColumn::SHB, row), dfnSHB_->text());
        owner_->WriteField(RowField(RowColumn::Latent, row), dfnLatent_->text());
        owner_->WriteField(RowField(RowColumn::Dens, row), dfnDensiteit_->text());
    }
    owner_->wizard().CalculateFactor();
    owner_->wizard().CalculateAverage();
    owner_->SyncFromModel();
    QDialog::accept();
    in.bAuto = false;
}

}  // namespace lnc

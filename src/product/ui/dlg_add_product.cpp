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

#include "ground/company.h"
#include "widgets/layout_util.h"
#include "widgets/window_registry.h"
#include "product/cp1252.h"
#include "product/product_database.h"
#include "product/product_lists.h"
#include "ui_dlg_add_product.h"

namespace lnc {
namespace {

QString ScreenText(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

DlgAddProduct::DlgAddProduct(QWidget* owner, ProductDatabase& db, const std::vector<std::filesystem::path>& candidates)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      db_(db),
      ui_(std::make_unique<Ui::DlgAddProduct>()) {
    ui_->setupUi(this);
    windows::Register(this);
    ui::PaintRed(ui_->lblProblem);
    ui_->lblProblem->hide();

    connect(ui_->OKButton, &QPushButton::clicked, this, &DlgAddProduct::accept);
    connect(ui_->CancelButton, &QPushButton::clicked, this, &DlgAddProduct::reject);
    connect(ui_->cmbCategorie, &QComboBox::activated, this, &DlgAddProduct::onCategoryChosen);
    connect(ui_->cmbBestanddeel, &QComboBox::activated, this, &DlgAddProduct::onProductChosen);

    loadProducts(candidates);
    // OK takes a product into the row: until one is picked it would empty the
    // row instead, so it waits (and Enter with it) for a pick. The cursor
    // starts where the user starts, in the category list.
    ui_->OKButton->setEnabled(false);
    if (ui_->cmbCategorie->isEnabled()) ui_->cmbCategorie->setFocus(Qt::OtherFocusReason);
}

DlgAddProduct::~DlgAddProduct() = default;

void DlgAddProduct::loadProducts(const std::vector<std::filesystem::path>& candidates) {
    if (!db_.bProductsLoaded) loadMessage_ = QString::fromStdString(db_.LoadProducts(candidates).message);

    categories_ = ListCategories(db_);
    for (const std::string& cat : categories_) ui_->cmbCategorie->addItem(ScreenText(cat));
    ui_->cmbCategorie->setCurrentIndex(-1);

    QString problem;
    if (!db_.bProductsLoaded)
        problem = loadMessage_ + "\n\nNo product can be added now; type the ingredient's values into the table "
                                 "instead, or close this dialog and try again once the file is in place.";
    else if (db_.AantalItems == 0)
        problem = "The product database holds no products, so there is nothing to add.";
    if (!problem.isEmpty()) {
        showProblem(problem);
        ui_->cmbCategorie->setEnabled(false);
    }
}

// Tells why nothing can be added, below the values and across the dialog,
// which grows to hold the whole text: it names the file, where it was looked
// for and what to do, and none of that may be cut off. A word the label cannot
// break (a long path) widens the dialog, up to the width of the screen.
void DlgAddProduct::showProblem(const QString& problem) {
    QLabel* label = ui_->lblProblem;
    const int margin = label->x();
    const int gap = ui::Px(120);
    const QFontMetrics metrics = label->fontMetrics();
    int widestWord = 0;
    for (const QString& line : problem.split('\n'))
        for (const QString& word : line.split(' ', Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
    int width = std::max(this->width(), widestWord + 2 * margin + 2 * label->margin() + 2);
    if (const QScreen* screen = this->screen()) width = std::min(width, screen->availableGeometry().width());

    label->setText(problem);
    const int textWidth = width - 2 * margin;
    label->setGeometry(margin, label->y(), textWidth, label->heightForWidth(textWidth));
    label->show();

    // The buttons move below the text, keeping their place from the right edge
    // and their distance from the bottom.
    const int below = height() - (ui_->OKButton->geometry().bottom() + 1);
    const int shift = width - this->width();
    const int top = label->geometry().bottom() + 1 + gap;
    int bottom = top;
    for (QPushButton* button : {ui_->CancelButton, ui_->OKButton}) {
        button->move(button->x() + shift, top);
        bottom = std::max(bottom, button->geometry().bottom() + 1);
    }
    setFixedSize(width, bottom + below);
}

void DlgAddProduct::onCategoryChosen(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= categories_.size()) return;
    const std::string& chosen = categories_[static_cast<std::size_t>(index)];
    if (chosen.empty()) return;
    ui_->cmbBestanddeel->clear();
    ui_->cmbBestanddeel->setEnabled(true);
    ui_->OKButton->setEnabled(false);  // no product picked in the new list yet
    products_ = ListProducts(db_, chosen);
    for (const std::string& name : products_) ui_->cmbBestanddeel->addItem(ScreenText(name));
    ui_->cmbBestanddeel->setCurrentIndex(-1);
}

void DlgAddProduct::onProductChosen(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= products_.size()) return;
    const ProductRecord* rec = ShownRecord(db_, products_[static_cast<std::size_t>(index)]);
    if (!rec) return;
    ChosenProduct shown;
    ShowProperties(*rec, shown);
    ui_->dfnLatent->setText(QString::fromStdString(shown.latent));
    ui_->dfnSHA->setText(QString::fromStdString(shown.sha));
    ui_->dfnSHB->setText(QString::fromStdString(shown.shb));
    ui_->dfnVriespunt->setText(QString::fromStdString(shown.vriespunt));
    ui_->dfnDensiteit->setText(QString::fromStdString(shown.densiteit));
    ui_->OKButton->setEnabled(true);
}

ChosenProduct DlgAddProduct::chosen() const {
    return {ui_->cmbCategorie->currentText().toStdString(), ui_->cmbBestanddeel->currentText().toStdString(),
            ui_->dfnVriespunt->text().toStdString(),       ui_->dfnSHA->text().toStdString(),
            ui_->dfnSHB->text().toStdString(),             ui_->dfnLatent->text().toStdString(),
            ui_->dfnDensiteit->text().toStdString()};
}

void DlgAddProduct::accept() {
    if (!ui_->OKButton->isEnabled()) return;
    QDialog::accept();
}

}  // namespace lnc

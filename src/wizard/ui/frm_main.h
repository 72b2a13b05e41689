#pragma once
// frmMain: the wizard window. Six tab pages hold the fields of ProjectInputs;
// every change goes to the core Wizard, whose answers (texts it rewrote,
// colours, visibility, page markers, the Calculate button) are copied back.

#include <QCheckBox>
#include <QPointer>
#include <QWidget>

#include <array>
#include <filesystem>
#include <vector>

#include "calc/calculation_results.h"
#include "product/product_database.h"
#include "results/ui/frm_results.h"
#include "wizard/fields.h"
#include "wizard/wizard.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QGroupBox;

namespace lnc {


class FrmMain : public QWidget {
    Q_OBJECT
public:
    // Deferred: the window and its record are made (the lists, defaults and
    // hidden pages of the load), its controls only by EnsureContents, which
    // every call that needs them runs first. Start-up has them built once the
    // introduction dialog is on screen, so that the dialog appears sooner.
    enum class Contents { Now, Deferred };
    explicit FrmMain(QWidget* parent = nullptr, Contents contents = Contents::Now);
    // Builds the controls and brings them to the record's state, if not yet done.
    void EnsureContents();
    ~FrmMain() override;

    Wizard& wizard() { return wizard_; }
    ProjectInputs& inputs() { return wizard_.in; }
    CalculationResults& results() { return results_; }
    // The product database, read at the first opening of the add-product dialog.
    ProductDatabase& productDatabase() { return productDatabase_; }

    // Hides pages 1 to 5 (the introduction dialog calls it before it shows the chosen pages).
    void HideTabs();
    // The introduction dialog's choice: pages and flow-rate field for the ticked calculations.
    void ShowChosenTabs(bool residence, bool nitrogen, bool pressureDrop, bool heatLeak);
    // Copies the four choices into the window's hidden check boxes and the record,
    // in the order pressure drop, nitrogen consumption, residence time, heat leak.
    void SetChoices(bool residence, bool nitrogen, bool pressureDrop, bool heatLeak);

    // Copies the core's state (rewritten texts, colours, visibility, markers) into the controls.
    void SyncFromModel();

    // Ingredient rows: the add-product dialog writes a row through these.
    void WriteField(Field f, const QString& text);
    QString FieldTextOf(Field f) const;

    // Where the add-product dialog looks for the database, in this order.
    std::vector<std::filesystem::path> productDatabaseCandidates() const;
    // Tests point the dialog at a database of their own.
    void setProductDatabaseCandidates(std::vector<std::filesystem::path> candidates);

    // The open results window, if any.
    FrmResults* resultsWindow() const { return frmResults_; }

    // "Calculate": shows the results window and runs the chosen calculations.
    void Calculate();

    // The controls; null while they are deferred (see Contents).
    QTabWidget* tabs() const { return SSTab1_; }
    QLineEdit* field(Field f) const { return fields_[static_cast<std::size_t>(f)]; }


protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildPageCustomer(QWidget* page);
    void buildPageProduct(QWidget* page);
    void buildPageDimensions(QWidget* page);
    void buildPageProduction(QWidget* page);
    void buildPageBeltLoad(QWidget* page);
    void buildPageInstallation(QWidget* page);
    void addNavigation(QWidget* page, int pageIndex, const char* prevName, const char* nextName);
    void addEmblem(QWidget* page, const char* name);
    QLineEdit* addField(QWidget* parent, Field f, int left, int top, int width, bool readOnly = false);
    void onFieldEdited(Field f, const QString& text);
    void onAddProduct(int row);
    void openAbout();
    void goTo(int page);
    void syncPageHeaders();

    Wizard wizard_;
    CalculationResults results_;
    ProductDatabase productDatabase_;
    bool syncing_ = false;

    QTabWidget* SSTab1_ = nullptr;
    QPushButton* pbBereken_ = nullptr;
    std::array<QLineEdit*, kFieldCount> fields_{};
    QComboBox* cmbWerkwijze_ = nullptr;
    QComboBox* cmbVerpakking_ = nullptr;
    QComboBox* cmbBeltWidth_ = nullptr;
    std::array<QRadioButton*, 6> shapeOptions_{};
    std::array<QWidget*, 6> shapePictures_{};
    std::array<QRadioButton*, 6> beltLoadOptions_{};
    QRadioButton* rbVertical_ = nullptr;
    QRadioButton* rbHorizontal_ = nullptr;
    QRadioButton* rbPURCu_ = nullptr;
    QRadioButton* rbSIVL_ = nullptr;
    QGroupBox* frameDimensions_ = nullptr;
    QLabel* lblA_ = nullptr;
    QLabel* lblmmA_ = nullptr;
    QLabel* lblCrystalization_ = nullptr;
    QLabel* lblCrystalPerc_ = nullptr;
    QLabel* lblCheckTemp_ = nullptr;
    QLabel* lblFlowrate_ = nullptr;
    QLabel* lblkgperh_ = nullptr;
    QPushButton* pbNext4_ = nullptr;
    std::array<QCheckBox*, 4> choiceBoxes_{};
    QPointer<FrmResults> frmResults_;
    std::vector<std::filesystem::path> databaseCandidates_;
};

}  // namespace lnc

#pragma once
// frmMain: the wizard window. Its six tab pages (the form frm_main.ui) hold
// the fields of ProjectInputs; every change goes to the core Wizard, whose
// answers (texts it rewrote, colours, visibility, page markers, the Calculate
// button) are copied back. Its menu bar keeps and opens projects and saves or
// prints the report.

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "ground/calculation_results.h"
#include "ground/fields.h"
#include "product/product_database.h"
#include "results/ui/frm_results.h"
#include "wizard/wizard.h"

class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace Ui {
class FrmMain;
}

namespace lnc {

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Deferred: the window and its record are made (the lists, defaults and
    // hidden pages of the load), its controls only by EnsureContents, which
    // every call that needs them runs first. Start-up has them built once the
    // introduction dialog is on screen, so that the dialog appears sooner.
    enum class Contents { Now, Deferred };
    explicit FrmMain(QWidget* parent = nullptr, Contents contents = Contents::Now);
    ~FrmMain() override;
    // Builds the controls and brings them to the record's state, if not yet done.
    void EnsureContents();

    Wizard& wizard() { return wizard_; }
    ProjectInputs& inputs() { return wizard_.in; }
    CalculationResults& results() { return results_; }
    // The product database, read at the first opening of the add-product dialog.
    ProductDatabase& productDatabase() { return productDatabase_; }

    // The introduction dialog's choice as it stands: the pages and the
    // flow-rate field it needs.
    void ShowChosenTabs(const CalculationChoice& choice);
    // The choice made: copied into the window's hidden check boxes and the record.
    void SetChoices(const CalculationChoice& choice);

    // Copies the core's state (rewritten texts, colours, visibility, markers)
    // into the controls, and has an open results window check its currency.
    void SyncFromModel();

    // Writes a field as the program would (the field's rule runs).
    void WriteField(Field f, const QString& text);

    // Where the add-product dialog looks for the database, in this order.
    std::vector<std::filesystem::path> productDatabaseCandidates() const;
    // Tests point the dialog at a database of their own.
    void setProductDatabaseCandidates(std::vector<std::filesystem::path> candidates);

    // The open results window, if any.
    FrmResults* resultsWindow() const { return frmResults_; }

    // "Calculate": shows the results window and runs the chosen calculations.
    void Calculate();

    // Moves the window, about to be shown, to where the results window can
    // open beside it (see PlaceMainWindow in results/window_placement.h).
    void PlaceOnScreen();
    // "Calculate" and the current page's "<<" and ">>", in screen pixels: what
    // the results window must never cover.
    QRect ButtonsOnScreen() const;

    // The controls; null while they are deferred (see Contents).
    QTabWidget* tabs() const;
    QLineEdit* field(Field f) const { return fields_[static_cast<std::size_t>(f)]; }

    // Projects. The project's file, empty for one never saved; whether it has
    // changes the file does not have.
    QString projectFile() const { return projectFile_; }
    bool hasUnsavedChanges() const;
    // Opens a project file, asking first whether to save the changes of the
    // open project; a file that cannot be opened is told in a message and the
    // open project stays as it was. False when nothing was opened.
    bool OpenProjectFile(const QString& path);
    // Opens a project already read from `path`.
    void OpenProject(const QString& path, const ProjectInputs& project);
    // Saves the project in its file, or asks for one; false when not saved.
    bool Save();
    bool SaveAs();
    // A new project: every input as after start-up, the choice of
    // calculations asked for again.
    void New();
    // The choice of calculations changed ("Calculations..."): the pages and
    // flow-rate field it needs; the inputs stay.
    void ChangeCalculations(const CalculationChoice& choice);

    // The name a new project is offered under: the customer's name, or
    // "Nitrogen calculation".
    QString SuggestedProjectName() const;

signals:
    // A click on the emblem of a page, or Help > About: the About dialog is wanted.
    void aboutRequested();
    // Project > Calculations..., and after Project > New: the choice of
    // calculations is wanted (ChangeCalculations takes the answer).
    void calculationsRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectControls();
    void connectMenu();
    // Asks "Save changes?" where a project file's changes would be lost;
    // false when the user cancels.
    bool maybeSave();
    bool saveTo(const QString& path);
    void updateTitleAndActions();
    void onFieldEdited(Field f, const QString& text);
    void onAddProduct(int row);
    void goTo(int page);
    // The next (+1) or previous (-1) shown page, round.
    void stepPage(int step);
    void syncPageHeaders();

    Wizard wizard_;
    CalculationResults results_;
    ProductDatabase productDatabase_;
    std::unique_ptr<Ui::FrmMain> ui_;
    std::array<QLineEdit*, kFieldCount> fields_{};
    std::array<QRadioButton*, 6> shapeOptions_{};
    std::array<QWidget*, 6> shapePictures_{};
    std::array<QRadioButton*, 6> beltLoadOptions_{};
    QPointer<FrmResults> frmResults_;
    std::vector<std::filesystem::path> databaseCandidates_;
    QString projectFile_;
    std::string savedDocument_;  // the project as its file holds it
};

}  // namespace lnc

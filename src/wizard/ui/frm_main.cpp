/*
 * Main wizard window over a Wizard model (wizard_), whose record and view flags decide every
 * control's text, visibility, colour and check state. Controls are built lazily by EnsureContents.
 * Each user edit or click goes to the wizard first, then SyncFromModel writes back the fields the
 * wizard reports as written, plus all derived state, with signals blocked so nothing loops back.
 * Calculate creates or raises the results window and calculates into its sheet. A project is
 * tracked by its path and by the serialized record as last saved or opened, which
 * hasUnsavedChanges compares against.
 */
#include "wizard/ui/frm_main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>

#include <span>

#include "ground/company.h"
#include "product/ui/dlg_add_product.h"
#include "project/project_file.h"
#include "results/calculate.h"
#include "results/window_placement.h"
#include "widgets/layout_util.h"
#include "widgets/message_box.h"
#include "widgets/picture.h"
#include "widgets/window_registry.h"
#include "ui_frm_main.h"

namespace lnc {
namespace {

// The window's client area: 9375 x 6570 twips.
constexpr int kClientWidthTwips = 9375;
constexpr int kClientHeightTwips = 6570;

// The options in the order of their controls (shapeOptions_, beltLoadOptions_).
constexpr std::array kShapes = {Shape::HalveBol, Shape::Bol, Shape::Plat, Shape::Filet, Shape::Bakje, Shape::Driehoek};
// Indexed in parallel with the option and picture lists. SyncFromModel's loop over kShapes also
// indexes beltLoadOptions_, so both arrays must keep the same length.
constexpr std::array kBeltLoads = {BeltLoad::P30, BeltLoad::P40, BeltLoad::P50, BeltLoad::P60, BeltLoad::P70, BeltLoad::P95};

// The size is passed explicitly because a string_view need not end in a null character.
QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Appends to whatever the list holds; each list is filled once, in EnsureContents.
void Fill(QComboBox* list, std::span<const std::string_view> items) {
    for (std::string_view item : items) list->addItem(Text(item));
}

// Category and product names are often longer than their cells: show their
// beginning, where a name is told apart, and the whole text as tooltip. While
// the user types, the cell follows the cursor as usual; once they leave it,
// it shows the beginning again. A text the program writes (SyncFromModel)
// starts at its beginning too.
QString NameToolTip(const QString& text) { return text.trimmed().isEmpty() ? QString() : text; }

// editingFinished also fires on Return while the field keeps focus; then the cursor stays where
// the user left it.
void ShowStartOfLongText(QLineEdit* edit) {
    // NameToolTip gives a blank or whitespace-only name no tooltip.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) { edit->setToolTip(NameToolTip(text)); });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
        if (!edit->hasFocus()) edit->setCursorPosition(0);
    });
}

// Where project files are offered: the open project's folder, else the
// user's documents.
QString ProjectFolder(const QString& projectFile) {
    if (!projectFile.isEmpty()) return QFileInfo(projectFile).absolutePath();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that is empty or does not exist falls back to the home folder.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return folder;
}

// kProjectSuffix is used without a leading dot, here, in SuggestedProjectName and as the save
// dialog's default suffix.
QString ProjectFilter() { return QString("Liquid nitrogen calculator projects (*.%1)").arg(kProjectSuffix); }

QIcon MarkerIcon(bool complete) {
    return ui::SvgIcon(complete ? ":/resources/tab_complete.svg" : ":/resources/tab_incomplete.svg");
}

template <typename Widget>
void SetVisible(std::initializer_list<Widget*> widgets, bool visible) {
    for (Widget* w : widgets) w->setVisible(visible);
}

}  // namespace

FrmMain::FrmMain(QWidget* parent, Contents contents) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(company::kProgramTitle);
    setWindowIcon(ui::SvgIcon(":/resources/app_icon.svg"));
    resize(ui::Px(kClientWidthTwips), ui::Px(kClientHeightTwips));
    // Registered first, so the main window is the oldest entry and is closed last by any
    // CloseAllExcept.
    windows::Register(this);

    // Installed before Load, so the callback is in place for every wizard call that follows.
    wizard_.showNumericMessage = [this] {
        ui::ShowMessage(this, QMessageBox::Critical, kEnterNumericValue, "msgEnterNumericValue");
    };
    wizard_.Load();
    // The returned list of fields written by the load is dropped here, so the first SyncFromModel
    // does not get it.
    wizard_.TakeWritten();
    // Otherwise the controls are built on the first EnsureContents, and tabs() returns null until
    // then.
    if (contents == Contents::Now) EnsureContents();
}

FrmMain::~FrmMain() = default;

// Null until EnsureContents has built the controls.
QTabWidget* FrmMain::tabs() const { return ui_ ? ui_->SSTab1 : nullptr; }

void FrmMain::EnsureContents() {
    // Returns at once once built. SyncFromModel calls EnsureContents, and EnsureContents ends by
    // calling SyncFromModel; setting ui_ first makes that nested call return here.
    if (ui_) return;
    ui_ = std::make_unique<Ui::FrmMain>();
    ui_->setupUi(this);
    // The client area of the pages is the window's own; the menu bar comes on top.
    ui_->centralwidget->setFixedSize(ui::Px(kClientWidthTwips), ui::Px(kClientHeightTwips));
    // The window's height is the fixed client area plus the menu bar above it.
    resize(ui_->centralwidget->width(), ui_->centralwidget->height() + menuBar()->sizeHint().height());
    setWindowTitle(company::kProgramTitle);

    for (const FieldInfo& info : AllFields()) {
        QLineEdit* edit = findChild<QLineEdit*>(Text(info.name));
        // A field without a matching control aborts the program, since fields_ must hold an edit
        // for every Field.
        if (!edit) qFatal("frm_main.ui has no field %s", info.name.data());
        edit->setAccessibleName(QString::fromStdString(AccessibleName(info.field)));
        if (IsIngredientName(info.field)) ShowStartOfLongText(edit);
        // fields_ is indexed by the Field value, as field() reads it.
        fields_[static_cast<std::size_t>(info.field)] = edit;
    }
    // Some page captions start with a blank (to sit clear of the marker);
    // a screen reader says the page's name.
    for (int page = 0; page < ui_->SSTab1->count(); ++page)
        ui_->SSTab1->tabBar()->setAccessibleTabName(page, Text(PageName(page)));
    // Each list's order must match kShapes or kBeltLoads, because SyncFromModel and
    // connectControls pair them by index.
    shapeOptions_ = {ui_->rbHalveBol, ui_->rbBol, ui_->rbPlat, ui_->rbFilet, ui_->rbBakje, ui_->rbDriehoek};
    shapePictures_ = {ui_->imgHalveBol, ui_->imgBol, ui_->imgPlat, ui_->imgFilet, ui_->imgBakje, ui_->imgDriehoek};
    beltLoadOptions_ = {ui_->rb30, ui_->rb40, ui_->rb50, ui_->rb60, ui_->rb70, ui_->rb95};

    // The load steps that concern the controls: the lists' items (the
    // packaging list starts with nothing selected), the hidden marker
    // pictures, and the warning in red.
    Fill(ui_->cmbWerkwijze, kWerkwijzeItems);
    Fill(ui_->cmbVerpakking, kVerpakkingItems);
    Fill(ui_->cmbBeltWidth, kBeltWidthItems);
    // Done before connectControls, so this change reaches no wizard handler. SyncFromModel then
    // sets each list's index from the record.
    for (QComboBox* list : {ui_->cmbWerkwijze, ui_->cmbVerpakking}) list->setCurrentIndex(-1);
    ui_->imgTrue->setPixmap(MarkerIcon(true).pixmap(17, 16));
    ui_->imgFalse->setPixmap(MarkerIcon(false).pixmap(17, 16));
    ui::PaintRed(ui_->lblCheckTemp);

    // Connections come after the controls are set up, and the first sync comes last, so it is the
    // first write the handlers could see.
    connectControls();
    connectMenu();
    SyncFromModel();

    // The window opens on "Customer" with the cursor in its first field.
    field(Field::dfsNaam)->setFocus(Qt::OtherFocusReason);
}

void FrmMain::connectControls() {
    // User typing reaches onFieldEdited. Writes made by SyncFromModel are signal-blocked and do
    // not.
    for (const FieldInfo& info : AllFields())
        connect(field(info.field), &QLineEdit::textChanged, this,
                [this, f = info.field](const QString& text) { onFieldEdited(f, text); });

    for (std::size_t i = 0; i < kShapes.size(); ++i)
        connect(shapeOptions_[i], &QRadioButton::toggled, this, [this, shape = kShapes[i]](bool on) {
            // A radio group sends toggled to both the button that turns off and the one that turns
            // on. Only the latter is forwarded, so one click calls the wizard once.
            if (!on) return;
            wizard_.ClickShape(shape);
            SyncFromModel();
        });
    for (std::size_t i = 0; i < kBeltLoads.size(); ++i)
        connect(beltLoadOptions_[i], &QRadioButton::toggled, this, [this, load = kBeltLoads[i]](bool on) {
            if (!on) return;
            wizard_.ClickBeltLoad(load);
            SyncFromModel();
        });
    // click is any callable taking Wizard&, so each two-way option shares the same toggle
    // handling.
    const auto option = [this](QRadioButton* button, auto click) {
        connect(button, &QRadioButton::toggled, this, [this, click](bool on) {
            if (!on) return;
            click(wizard_);
            SyncFromModel();
        });
    };
    option(ui_->rbVertical, [](Wizard& w) { w.ClickVesselPosition(true); });
    option(ui_->rbHorizontal, [](Wizard& w) { w.ClickVesselPosition(false); });
    option(ui_->rbPURCu, [](Wizard& w) { w.ClickInsulation(true); });
    option(ui_->rbSIVL, [](Wizard& w) { w.ClickInsulation(false); });

    connect(ui_->cmbWerkwijze, &QComboBox::currentIndexChanged, this, [this](int index) {
        wizard_.ClickWerkwijze(index);
        SyncFromModel();
    });
    connect(ui_->cmbVerpakking, &QComboBox::currentIndexChanged, this, [this](int index) {
        wizard_.ClickVerpakking(index);
        SyncFromModel();
    });
    connect(ui_->cmbBeltWidth, &QComboBox::currentIndexChanged, this, [this](int index) {
        wizard_.SelectBeltWidth(index);
        SyncFromModel();
    });

    // Navigation: each button goes where the wizard says, or nowhere.
    const std::pair<QPushButton*, int> nextButtons[] = {{ui_->pbNext1, kPageCustomer},  {ui_->pbNext2, kPageProduct},
                                                        {ui_->pbNext3, kPageDimensions}, {ui_->pbNext4, kPageProduction},
                                                        {ui_->pbNext5, kPageBeltLoad}};
    // The wizard picks the target page; goTo ignores -1 and hidden pages.
    for (auto [button, page] : nextButtons)
        connect(button, &QPushButton::clicked, this, [this, page = page] { goTo(wizard_.NextPage(page)); });
    const std::pair<QPushButton*, int> previousButtons[] = {{ui_->pbPrev2, kPageProduct},   {ui_->pbPrev3, kPageDimensions},
                                                            {ui_->pbPrev4, kPageProduction}, {ui_->pbPrev5, kPageBeltLoad},
                                                            {ui_->pbPrev6, kPageInstallation}};
    for (auto [button, page] : previousButtons)
        connect(button, &QPushButton::clicked, this, [this, page = page] { goTo(wizard_.PreviousPage(page)); });

    for (ui::Picture* emblem : {ui_->Image4, ui_->Image1, ui_->Image5, ui_->Image6, ui_->Image7, ui_->Image8})
        connect(emblem, &ui::Picture::clicked, this, &FrmMain::aboutRequested);

    const QPushButton* addButtons[kIngredientRows] = {ui_->pbAdd1, ui_->pbAdd2, ui_->pbAdd3, ui_->pbAdd4, ui_->pbAdd5};
    // Rows are one-based, matching onAddProduct and the record's nProduct.
    for (int row = 1; row <= kIngredientRows; ++row)
        connect(addButtons[row - 1], &QPushButton::clicked, this, [this, row] { onAddProduct(row); });

    connect(ui_->pbBereken, &QPushButton::clicked, this, &FrmMain::Calculate);

    // Ctrl+Tab / Ctrl+PgDown and back walk the shown pages from any control,
    // a drop-down list included (the tab control hears them only from its
    // own children that pass them on), round as the tab control does.
    const std::pair<const char*, int> pageKeys[] = {
        {"Ctrl+Tab", +1}, {"Ctrl+PgDown", +1}, {"Ctrl+Shift+Tab", -1}, {"Ctrl+PgUp", -1}};
    for (auto [key, step] : pageKeys) {
        // Parented to the window with the default window context, so the keys work from any
        // control in it.
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key)), this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { stepPage(step); });
    }
}

void FrmMain::stepPage(int step) {
    QTabWidget* pages = ui_->SSTab1;
    const int count = pages->count();
    // At most count - 1 steps are tried, so the current page is never revisited, and with no other
    // visible page nothing changes. Example with six pages: from page 0, step -1 gives (0 - 1 + 6)
    // % 6 = 5.
    for (int page = pages->currentIndex(), i = 1; i < count; ++i) {
        page = (page + step + count) % count;
        if (pages->isTabVisible(page)) {
            pages->setCurrentIndex(page);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Model <-> controls

void FrmMain::onFieldEdited(Field f, const QString& text) {
    // The wizard may rewrite this and other fields; the sync that follows shows those rewrites.
    wizard_.SetText(f, text.toStdString());
    SyncFromModel();
    // A share just emptied gets its "0" back at once; selected, it is
    // replaced by what is typed next ("100", not "0100").
    if (QLineEdit* edit = field(f); text.isEmpty() && !edit->text().isEmpty()) edit->selectAll();
}

// The same path as typing, without the selection step, for text the program supplies.
void FrmMain::WriteField(Field f, const QString& text) {
    wizard_.SetText(f, text.toStdString());
    SyncFromModel();
}

void FrmMain::SyncFromModel() {
    EnsureContents();
    const ProjectInputs& in = wizard_.in;
    const WizardView& view = wizard_.view;

    // The controls take the record's state without reporting it back as a change.
    for (Field f : wizard_.TakeWritten()) {
        QLineEdit* edit = field(f);
        const QString text = QString::fromStdString(FieldText(in, f));
        // Skipping equal text leaves the cursor and selection of the field being typed in
        // untouched.
        if (edit->text() == text) continue;
        {
            const QSignalBlocker block(edit);
            edit->setText(text);
        }
        if (IsIngredientName(f)) {
            edit->setToolTip(NameToolTip(text));
            // A long ingredient name shows its beginning (the cursor would leave it at its end).
            if (!edit->hasFocus()) edit->setCursorPosition(0);
        }
    }

    ui::SetRed(field(Field::dfnPressure), view.dfnPressureRed);
    ui::SetRed(field(Field::dfnTempIn), view.dfnTempInRed);
    ui::SetRed(field(Field::dfnTempOut), view.dfnTempOutRed);
    ui::SetRed(field(Field::dfnFactor_Sum), view.dfnFactor_SumRed);
    // The tooltip is reset only when it differs, so one already showing is not disturbed.
    for (Field f : {Field::dfnPressure, Field::dfnTempIn, Field::dfnTempOut, Field::dfnFactor_Sum}) {
        const QString tip = QString::fromStdString(wizard_.FieldToolTip(f));
        if (field(f)->toolTip() != tip) field(f)->setToolTip(tip);
    }

    ui_->lblCheckTemp->setVisible(view.lblCheckTempVisible);
    SetVisible<QWidget>({ui_->lblCrystalization, field(Field::dfnCrystal), ui_->lblCrystalPerc}, in.dfnCrystal.Visible);
    ui_->frameDimensions->setVisible(view.frameDimensionsVisible);
    SetVisible<QWidget>({ui_->lblA, field(Field::dfnA), ui_->lblmmA}, in.dfnA.Visible);
    SetVisible<QWidget>({ui_->lblFlowrate, field(Field::dfnFlowrate), ui_->lblkgperh}, in.dfnFlowrate.Visible);
    for (std::size_t i = 0; i < kShapes.size(); ++i) {
        shapePictures_[i]->setVisible(view.shapePicture == kShapes[i]);
        // Without the blockers, setChecked would fire toggled and send a click back to the wizard
        // during the sync.
        const QSignalBlocker shape(shapeOptions_[i]);
        shapeOptions_[i]->setChecked(SelectedShape(in) == kShapes[i]);
        const QSignalBlocker load(beltLoadOptions_[i]);
        beltLoadOptions_[i]->setChecked(SelectedBeltLoad(in) == kBeltLoads[i]);
    }
    for (auto [option, selected] : {std::pair{ui_->rbVertical, in.rbVertical}, std::pair{ui_->rbHorizontal, in.rbHorizontal},
                                    std::pair{ui_->rbPURCu, in.rbPURCu}, std::pair{ui_->rbSIVL, in.rbSIVL}}) {
        const QSignalBlocker block(option);
        option->setChecked(selected);
    }
    for (auto [list, index] : {std::pair{ui_->cmbWerkwijze, in.cmbWerkwijze.index},
                               std::pair{ui_->cmbVerpakking, in.cmbVerpakking.index},
                               std::pair{ui_->cmbBeltWidth, in.cmbBeltWidth.index}}) {
        const QSignalBlocker block(list);
        // An index of -1 clears the list's selection.
        list->setCurrentIndex(index);
    }
    ui_->pbNext4->setVisible(view.pbNext4Visible);

    const std::pair<QCheckBox*, int> choices[] = {{ui_->cbVerblijftijd, in.cbVerblijftijd},
                                                  {ui_->cbStikstofVerbruik, in.cbStikstofVerbruik},
                                                  {ui_->cbDrukval, in.cbDrukval},
                                                  {ui_->cbWarmteInlek, in.cbWarmteInlek}};
    // The record keeps these choices as integers; any nonzero value shows as checked.
    for (auto [box, value] : choices) box->setChecked(value != 0);

    syncPageHeaders();
    ui_->pbBereken->setEnabled(view.pbBerekenEnabled);
    ui_->pbBereken->setToolTip(QString::fromStdString(view.pbBerekenToolTip));

    // Any change of an input may leave the results out of date.
    if (frmResults_) frmResults_->SyncFromSheet();
    // Last, so the modified marker reflects the record as it now stands.
    updateTitleAndActions();
}

void FrmMain::syncPageHeaders() {
    QTabWidget* tabs = ui_->SSTab1;
    const WizardView& view = wizard_.view;
    for (int p = 0; p < kPageCount; ++p) {
        const auto i = static_cast<std::size_t>(p);
        // Visibility is set only when it differs from the view's.
        if (tabs->isTabVisible(p) != view.pageVisible[i]) tabs->setTabVisible(p, view.pageVisible[i]);
        if (p == kPageCustomer) continue;
        const bool complete = view.pageComplete[i];
        // tabData caches the marker state shown. It starts invalid, so the first sync always sets
        // each icon.
        if (tabs->tabBar()->tabData(p) != QVariant(complete)) {
            tabs->setTabIcon(p, MarkerIcon(complete));
            tabs->tabBar()->setTabData(p, complete);
        }
        // What keeps the page incomplete changes with every field, the marker only with the page.
        const QString tip = QString::fromStdString(wizard_.MarkerToolTip(p));
        if (tabs->tabToolTip(p) != tip) tabs->setTabToolTip(p, tip);
    }
}

// ---------------------------------------------------------------------------
// Commands

void FrmMain::ShowChosenTabs(const CalculationChoice& choice) {
    wizard_.ShowChosenTabs(choice);
    SyncFromModel();
}

void FrmMain::SetChoices(const CalculationChoice& choice) {
    wizard_.SetChoices(choice);
    SyncFromModel();
}

void FrmMain::goTo(int page) {
    // Rejects -1, which the wizard's navigation returns for no move, and hidden pages.
    if (page < 0 || !ui_->SSTab1->isTabVisible(page)) return;
    ui_->SSTab1->setCurrentIndex(page);
}

std::vector<std::filesystem::path> FrmMain::productDatabaseCandidates() const {
    // A list set through setProductDatabaseCandidates takes precedence. Otherwise the list is
    // derived afresh from the program's folder on each call.
    if (!databaseCandidates_.empty()) return databaseCandidates_;
    return ProductsFileCandidates(QCoreApplication::applicationDirPath().toStdString(), LNC_DATA_SUBDIR);
}

void FrmMain::setProductDatabaseCandidates(std::vector<std::filesystem::path> candidates) {
    databaseCandidates_ = std::move(candidates);
}

void FrmMain::onAddProduct(int row) {
    // The row is stored in the record before the dialog opens and stays there even if the dialog
    // is cancelled.
    wizard_.in.nProduct = static_cast<std::int16_t>(row);
    DlgAddProduct dialog(this, productDatabase_, productDatabaseCandidates());
    // The warning appears only when the products count as loaded and the dialog still reports a
    // load message.
    if (productDatabase_.bProductsLoaded && !dialog.loadMessage().isEmpty())
        ui::ShowMessage(this, QMessageBox::Warning, dialog.loadMessage(), "msgDatabaseRead");
    if (dialog.exec() != QDialog::Accepted) return;
    wizard_.AddProduct(dialog.chosen());
    SyncFromModel();
}

void FrmMain::Calculate() {
    if (!frmResults_) {
        // Created once, as a child of this window, over the same record and results.
        frmResults_ = new FrmResults(this, wizard_.in, results_);
        connect(frmResults_, &FrmResults::currencyChanged, this, &FrmMain::updateTitleAndActions);
        // Queued, so the title and actions are updated after the destruction has finished rather
        // than during it.
        connect(frmResults_, &QObject::destroyed, this, &FrmMain::updateTitleAndActions, Qt::QueuedConnection);
        // On first creation only, it is placed beside the screen rectangle of the navigation
        // buttons.
        frmResults_->PlaceBesideOwner(ButtonsOnScreen());
        frmResults_->show();
    } else {
        frmResults_->show();
        frmResults_->raise();
        frmResults_->activateWindow();
    }

    // Qualified to reach the free calculation function rather than this member. The sync
    // afterwards shows whatever the calculation changed in the record or view.
    const CalcOutcome outcome = lnc::Calculate(wizard_, results_, frmResults_->sheet());
    SyncFromModel();
    if (!outcome.ok)
        ui::ShowMessage(frmResults_, QMessageBox::Warning, QString::fromStdString(outcome.message),
                        "msgCalculationStopped");
}

QRect FrmMain::ButtonsOnScreen() const {
    // Starts from the Calculate button and adds the visible Prev and Next buttons of the current
    // page, all in global coordinates.
    QRect buttons(ui_->pbBereken->mapToGlobal(QPoint(0, 0)), ui_->pbBereken->size());
    QWidget* page = ui_->SSTab1->currentWidget();
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->isVisible() && (button->objectName().startsWith("pbPrev") || button->objectName().startsWith("pbNext")))
            buttons |= QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    return buttons;
}

void FrmMain::PlaceOnScreen() {
    QScreen* screen = this->screen();
    if (!screen) return;
    const QMargins frame = FrmResults::FrameMargins(this);
    // Adding the frame margins turns the client size into the outer size the placement works with.
    const QSize outer = size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    const ScreenRect placed =
        PlaceMainWindow(outer.width(), outer.height(), FrmResults::ClientSize().grownBy(frame).width(),
                        {area.x(), area.y(), area.width(), area.height()});
    // The placement is for the frame's top-left, and setGeometry takes the client area, so the
    // frame offset is added back.
    setGeometry(QRect(QPoint(placed.x + frame.left(), placed.y + frame.top()), size()));
}

void FrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The wizard is told on every activation, whether or not the controls exist yet.
        wizard_.Activate();
        if (ui_) SyncFromModel();  // deferred controls take the record's state when they are built
    }
    QMainWindow::changeEvent(event);
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // A project file's changes are not thrown away without asking.
    if (!maybeSave()) {
        // Cancel, or a save that fails, keeps the window open.
        event->ignore();
        return;
    }
    // Closing the main window closes every other window, newest first.
    windows::CloseAllExcept(this);
    event->accept();
}

// ---------------------------------------------------------------------------
// Projects

void FrmMain::connectMenu() {
    // The desktop's own bindings; where it has none (Save As and Quit on
    // some), the usual ones.
    const std::pair<QAction*, std::pair<QKeySequence::StandardKey, const char*>> keys[] = {
        {ui_->actionNew, {QKeySequence::New, "Ctrl+N"}},
        {ui_->actionOpen, {QKeySequence::Open, "Ctrl+O"}},
        {ui_->actionSave, {QKeySequence::Save, "Ctrl+S"}},
        {ui_->actionSaveAs, {QKeySequence::SaveAs, "Ctrl+Shift+S"}},
        {ui_->actionPrint, {QKeySequence::Print, "Ctrl+P"}},
        {ui_->actionQuit, {QKeySequence::Quit, "Ctrl+Q"}},
    };
    for (const auto& [action, key] : keys) {
        // The standard key may map to no binding on this desktop; then the fixed sequence is used.
        action->setShortcuts(key.first);
        if (action->shortcuts().isEmpty()) action->setShortcut(QKeySequence(QString::fromLatin1(key.second)));
    }
    connect(ui_->actionNew, &QAction::triggered, this, &FrmMain::New);
    connect(ui_->actionOpen, &QAction::triggered, this, [this] {
        // The unsaved-changes prompt comes before the file dialog, so cancelling it opens nothing.
        if (!maybeSave()) return;
        QFileDialog open(this, "Open Project", ProjectFolder(projectFile_), ProjectFilter());
        open.setObjectName("dlgOpenProject");
        open.setAcceptMode(QFileDialog::AcceptOpen);
        open.setFileMode(QFileDialog::ExistingFile);
        open.setOption(QFileDialog::DontUseNativeDialog);
        if (open.exec() != QDialog::Accepted || open.selectedFiles().isEmpty()) return;
        const ProjectReading reading = lnc::OpenProjectFile(open.selectedFiles().first().toStdString());
        // On failure the current project, path and saved text stay as they were.
        if (!reading.project) {
            ui::ShowMessage(this, QMessageBox::Warning, QString::fromStdString(reading.problem), "msgProjectNotOpened");
            return;
        }
        OpenProject(open.selectedFiles().first(), *reading.project);
    });
    connect(ui_->actionSave, &QAction::triggered, this, &FrmMain::Save);
    connect(ui_->actionSaveAs, &QAction::triggered, this, &FrmMain::SaveAs);
    connect(ui_->actionCalculations, &QAction::triggered, this, &FrmMain::calculationsRequested);
    connect(ui_->actionSavePdf, &QAction::triggered, this, [this] {
        if (frmResults_) frmResults_->SaveReportAsPdf();
    });
    connect(ui_->actionPrint, &QAction::triggered, this, [this] {
        if (frmResults_) frmResults_->PrintWithDialog();
    });
    // Quit goes through close(), so closeEvent's save prompt and closing of the other windows
    // apply.
    connect(ui_->actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(ui_->actionAbout, &QAction::triggered, this, &FrmMain::aboutRequested);
    // The report can be kept or printed while the results are current.
    connect(ui_->menuProject, &QMenu::aboutToShow, this, &FrmMain::updateTitleAndActions);
}

bool FrmMain::hasUnsavedChanges() const {
    // Without a project file this is always false, however much was typed. Otherwise it compares
    // the serialized record with the text last saved or opened.
    return !projectFile_.isEmpty() && WriteProject(wizard_.in) != savedDocument_;
}

void FrmMain::updateTitleAndActions() {
    if (!ui_) return;
    // Without a project file the title is the program's caption alone.
    const QString title = projectFile_.isEmpty()
                              ? QString(company::kProgramTitle)
                              : QString("%1 - %2[*]").arg(company::kProgramTitle, QFileInfo(projectFile_).fileName());
    if (windowTitle() != title) setWindowTitle(title);
    setWindowModified(hasUnsavedChanges());
    const bool reportReady = frmResults_ && frmResults_->ResultsAreCurrent();
    ui_->actionSavePdf->setEnabled(reportReady);
    ui_->actionPrint->setEnabled(reportReady);
}

bool FrmMain::maybeSave() {
    // Returns true when the caller may go on: no changes, Discard, or a save that succeeded.
    // Cancel, or dismissing the box, returns false.
    if (!hasUnsavedChanges()) return true;
    switch (ui::ShowMessage(this, QMessageBox::Question, "Save changes?", "msgSaveChanges",
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
        case QMessageBox::Save: return Save();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

QString FrmMain::SuggestedProjectName() const {
    QString name = QString::fromStdString(wizard_.in.dfsNaam);
    // Slashes, backslashes and control characters become spaces, and simplified() then collapses
    // the whitespace. Example: "North/South  Dairy" gives "North South Dairy" plus the suffix; a
    // blank name gives the default name.
    for (QChar& c : name)
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) c = ' ';
    name = name.simplified();
    return (name.isEmpty() ? QStringLiteral("Nitrogen calculation") : name) + '.' + kProjectSuffix;
}

// Without a file yet, Save falls through to the Save As dialog.
bool FrmMain::Save() { return projectFile_.isEmpty() ? SaveAs() : saveTo(projectFile_); }

bool FrmMain::SaveAs() {
    // With no project, it offers the suggested name in the documents folder; otherwise it offers
    // the current file.
    const QString start = projectFile_.isEmpty() ? QDir(ProjectFolder({})).filePath(SuggestedProjectName()) : projectFile_;
    QFileDialog save(this, "Save Project", start, ProjectFilter());
    save.setObjectName("dlgSaveProject");
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix(kProjectSuffix);
    save.setOption(QFileDialog::DontUseNativeDialog);
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty()) return false;
    return saveTo(save.selectedFiles().first());
}

bool FrmMain::saveTo(const QString& path) {
    std::string error;
    if (!SaveProjectFile(path.toStdString(), wizard_.in, &error)) {
        ui::ShowMessage(this, QMessageBox::Warning, QString::fromStdString(error), "msgProjectNotSaved");
        return false;
    }
    // Path and saved text change only after the write succeeds. Both come from the same record, so
    // hasUnsavedChanges is false right after.
    projectFile_ = path;
    savedDocument_ = WriteProject(wizard_.in);
    updateTitleAndActions();
    return true;
}

bool FrmMain::OpenProjectFile(const QString& path) {
    // The same steps as the Open menu command, for a path given from outside.
    if (!maybeSave()) return false;
    const ProjectReading reading = lnc::OpenProjectFile(path.toStdString());
    if (!reading.project) {
        ui::ShowMessage(this, QMessageBox::Warning, QString::fromStdString(reading.problem), "msgProjectNotOpened");
        return false;
    }
    OpenProject(path, *reading.project);
    return true;
}

void FrmMain::OpenProject(const QString& path, const ProjectInputs& project) {
    EnsureContents();
    // The saved text is taken from the wizard's record after it has applied the project, not from
    // the argument.
    wizard_.OpenProject(project);
    projectFile_ = path;
    savedDocument_ = WriteProject(wizard_.in);  // as opened, through the rules of typing
    // Results from the previous record are kept but marked as out of date.
    if (frmResults_) frmResults_->MarkOutOfDate();
    ui_->SSTab1->setCurrentIndex(kPageCustomer);
    SyncFromModel();
}

void FrmMain::New() {
    if (!maybeSave()) return;
    EnsureContents();
    // Everything as after start-up, under the choice of calculations made so
    // far, which the user is then asked for again.
    const CalculationChoice choice = ChosenCalculations(wizard_.in);
    wizard_.Reset();
    wizard_.ShowChosenTabs(choice);
    wizard_.SetChoices(choice);
    projectFile_.clear();
    savedDocument_.clear();
    if (frmResults_) frmResults_->MarkOutOfDate();
    ui_->SSTab1->setCurrentIndex(kPageCustomer);
    SyncFromModel();
    // Emitted last, so whoever answers it sees the fresh record.
    emit calculationsRequested();
}

void FrmMain::ChangeCalculations(const CalculationChoice& choice) {
    // An empty choice changes nothing.
    if (!choice.any()) return;
    wizard_.ShowChosenTabs(choice);
    wizard_.SetChoices(choice);
    // Activate runs after the new choices are set, before the page check and the sync.
    wizard_.Activate();
    // The page shown may have gone with the calculations that needed it.
    if (!ui_->SSTab1->isTabVisible(ui_->SSTab1->currentIndex())) ui_->SSTab1->setCurrentIndex(kPageCustomer);
    SyncFromModel();
}

}  // namespace lnc

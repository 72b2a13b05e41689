#include "screenshots/states.h"

#include <QApplication>
#include <QCheckBox>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QHeaderView>
#include <QTreeView>

#include <array>
#include <functional>
#include <memory>

#include "app/dlg_about.h"
#include "app/dlg_intro.h"
#include "app/start_up.h"
#include "product/ui/dlg_add_product.h"
#include "project/project_file.h"
#include "results/ui/frm_results.h"
#include "screenshots/scene.h"
#include "wizard/ui/frm_main.h"

namespace lnc::shots {
namespace {

template <typename T = QAbstractButton>
T* Find(QWidget* window, const char* name) {
    T* w = window->findChild<T*>(name);
    if (!w) qFatal("screenshots: no control %s in %s", name, qPrintable(window->objectName()));
    return w;
}

// The main window loaded out of sight, as at start-up.
FrmMain* LoadedMainWindow(Scene& scene) {
    FrmMain* frm = scene.keep(MakeMainWindow());
    frm->show();
    frm->hide();
    return frm;
}

// The introduction dialog over the hidden main window (the dialog belongs to it).
DlgIntro* IntroDialog(Scene& scene) {
    auto* dlg = new DlgIntro(LoadedMainWindow(scene));
    Scene::ShowAndSettle(dlg);
    return dlg;
}

// The way a user gets there: accept the terms, tick all four calculations, "Next".
FrmMain* MainWindowWithAllCalculations(Scene& scene) {
    FrmMain* frm = LoadedMainWindow(scene);
    auto* dlg = new DlgIntro(frm);
    ConnectIntroToMain(*dlg, *frm);
    dlg->show();
    Find(dlg, "OKButton")->click();
    for (const char* box : {"cbVerblijftijd", "cbStikstofVerbruik", "cbDrukval", "cbWarmteInlek"})
        Find(dlg, box)->click();
    Find(dlg, "pbNext")->click();
    Scene::ShowAndSettle(frm);
    return frm;
}

FrmMain* FilledProject(Scene& scene, int production);

FrmMain* OnPage(FrmMain* frm, int page) {
    frm->tabs()->setCurrentIndex(page);
    Scene::Settle();
    return frm;
}

void ChooseContinuousProduction(FrmMain* frm) {
    Find<QComboBox>(frm, "cmbWerkwijze")->setCurrentIndex(0);  // "Continuously (In Line)"
}

// --- the states --------------------------------------------------------------

QWidget* IntroTerms(Scene& scene) { return IntroDialog(scene); }

QWidget* IntroChoice(Scene& scene) {
    DlgIntro* dlg = IntroDialog(scene);
    Find(dlg, "OKButton")->click();
    Find(dlg, "cbVerblijftijd")->click();
    Find(dlg, "cbStikstofVerbruik")->click();
    Scene::Settle();
    return dlg;
}

QWidget* MainCustomer(Scene& scene) { return OnPage(MainWindowWithAllCalculations(scene), 0); }
QWidget* MainProduct(Scene& scene) { return OnPage(MainWindowWithAllCalculations(scene), 1); }
QWidget* MainDimensions(Scene& scene) { return OnPage(MainWindowWithAllCalculations(scene), 2); }

QWidget* MainDimensionsFlat(Scene& scene) {
    FrmMain* frm = OnPage(MainWindowWithAllCalculations(scene), 2);
    Find(frm, "rbPlat")->click();
    Scene::Settle();
    return frm;
}

QWidget* MainProduction(Scene& scene) {
    FrmMain* frm = MainWindowWithAllCalculations(scene);
    ChooseContinuousProduction(frm);
    return OnPage(frm, 3);
}

QWidget* MainBeltLoad(Scene& scene) {
    FrmMain* frm = MainWindowWithAllCalculations(scene);
    ChooseContinuousProduction(frm);
    return OnPage(frm, 4);
}

QWidget* MainInstallation(Scene& scene) { return OnPage(MainWindowWithAllCalculations(scene), 5); }

// The window with a window of its own drawn over it where the screen shows it
// (a tooltip or an open menu: the window's picture alone would not hold it).
// Around the window the picture is transparent.
QWidget* WithPopup(Scene& scene, QWidget* window, QWidget* popup) {
    const QRect area = window->geometry() | popup->geometry();
    QPixmap shot(area.size());
    shot.fill(Qt::transparent);
    {
        QPainter painter(&shot);
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
        painter.drawPixmap(popup->geometry().topLeft() - area.topLeft(), popup->grab());
    }
    auto* picture = scene.keep(std::make_unique<QLabel>());
    picture->setAttribute(Qt::WA_TranslucentBackground);
    picture->setPixmap(shot);
    picture->setFixedSize(shot.size());
    return picture;
}

// A tooltip as the mouse resting over a control brings it up.
QWidget* WithToolTip(Scene& scene, QWidget* window, QWidget* control, QPoint at) {
    QHelpEvent hover(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &hover);
    Scene::Settle(400);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QTipLabel")) tip = w;
    if (!tip) qFatal("screenshots: no tooltip over %s", qPrintable(control->objectName()));
    return WithPopup(scene, window, tip);
}

// The picture of the modal dialog `open` brings up, at `size` as a user
// would drag it (or as it comes), which is then cancelled.
QWidget* ModalDialog(Scene& scene, const std::function<void()>& open, QSize size = {}) {
    QPixmap shot;
    QTimer::singleShot(0, [&shot, size] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) qFatal("screenshots: no dialog came up");
        Scene::ShowAndSettle(modal);
        if (size.isValid()) {
            modal->resize(size);
            for (auto* view : modal->findChildren<QTreeView*>())
                view->header()->resizeSections(QHeaderView::ResizeToContents);
        }
        Scene::Settle(300);
        shot = modal->grab();
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
    open();
    if (shot.isNull()) qFatal("screenshots: the dialog could not be drawn");
    auto* picture = scene.keep(std::make_unique<QLabel>());
    picture->setPixmap(shot);
    picture->setFixedSize(shot.size());
    return picture;
}

// The installation page with a pressure set point out of range and no pipe
// diameter yet; the pressure's tooltip says why it is red.
FrmMain* InstallationWithRedPressure(Scene& scene) {
    FrmMain* frm = OnPage(MainWindowWithAllCalculations(scene), 5);
    for (auto [field, text] : {std::pair{Field::dfnPressure, "12"}, {Field::dfnVolume, "900"},
                               {Field::dfnLength, "25"}, {Field::dfnBocht90, "4"}, {Field::dfnBochtT, "1"}})
        frm->WriteField(field, text);
    Scene::Settle();
    return frm;
}

QWidget* MainInstallationRedPressure(Scene& scene) {
    FrmMain* frm = InstallationWithRedPressure(scene);
    QLineEdit* pressure = frm->field(Field::dfnPressure);
    return WithToolTip(scene, frm, pressure, pressure->rect().center());
}

// The page markers, pages 1 to 4 complete and the installation page not,
// with the tooltip of its marker naming what is missing.
QWidget* MainPageMarkers(Scene& scene) {
    FrmMain* frm = FilledProject(scene, 0);
    for (auto [field, text] : {std::pair{Field::dfnPressure, "12"}, {Field::dfnDiameter, ""}})
        frm->WriteField(field, text);
    OnPage(frm, 5);
    QTabBar* bar = frm->tabs()->tabBar();
    return WithToolTip(scene, frm, bar, bar->tabRect(5).center());
}

QWidget* About(Scene& scene) {
    FrmMain* frm = MainWindowWithAllCalculations(scene);
    auto* about = new DlgAboutKelvanor(frm);  // belongs to the main window
    Scene::ShowAndSettle(about);
    return about;
}

// The add-product dialog on the shipped database, a product chosen.
QWidget* AddProduct(Scene& scene) {
    FrmMain* frm = OnPage(MainWindowWithAllCalculations(scene), 1);
    frm->inputs().nProduct = 1;
    auto* dlg = new DlgAddProduct(frm, frm->productDatabase(), frm->productDatabaseCandidates());
    auto* categories = Find<QComboBox>(dlg, "cmbCategorie");
    const int fish = categories->findText("Fish");
    categories->setCurrentIndex(fish < 0 ? 0 : fish);
    emit categories->activated(categories->currentIndex());
    auto* products = Find<QComboBox>(dlg, "cmbBestanddeel");
    const int cod = products->findText("Cod");
    products->setCurrentIndex(cod < 0 ? 0 : cod);
    emit products->activated(products->currentIndex());
    Scene::ShowAndSettle(dlg);
    return dlg;
}

// A filled project: two ingredients, a flat 10 x 8 x 2 cm piece of 100 g,
// 375 kg/h, 50 % belt load on 120 cm, a 900 l vessel, 25 m of 20 mm pipe.
FrmMain* FilledProject(Scene& scene, int production) {
    FrmMain* frm = MainWindowWithAllCalculations(scene);
    const std::pair<Field, const char*> texts[] = {
        {Field::dfsNaam, "Polar Pies Ltd"}, {Field::dfsAdres, "Quay Street 12"}, {Field::dfsPostCode, "9000"},
        {Field::dfsGemeente, "Northport"}, {Field::dfsLand, "Netherlands"},
        {Field::dfsCat1, "Meat"}, {Field::dfsProd1, "Beef, lean"}, {Field::dfnVries1, "-1.7"},
        {Field::dfnSHA1, "3.52"}, {Field::dfnSHB1, "2.14"}, {Field::dfnLatent1, "233"}, {Field::dfnDens1, "1070"},
        {Field::dfnFactor1, "60"},
        {Field::dfsCat2, "Vegetables"}, {Field::dfsProd2, "Onions"}, {Field::dfnVries2, "-0.8"},
        {Field::dfnSHA2, "3.91"}, {Field::dfnSHB2, "1.9"}, {Field::dfnLatent2, "300"}, {Field::dfnDens2, "1036"},
        {Field::dfnFactor2, "40"},
        {Field::dfnTempIn, "20"}, {Field::dfnTempOut, "-18"},
        {Field::dfnH, "2"}, {Field::dfnA, "8"}, {Field::dfnL, "10"}, {Field::dfnWeight, "100"},
        {Field::dfnProdCapacteit, "375"}, {Field::dfnUurPerDag, "16"}, {Field::dfnDagenPerJaar, "250"},
        {Field::dfnPauzesPerDag, "2"},
        {Field::dfnPressure, "2.2"}, {Field::dfnVolume, "900"}, {Field::dfnDiameter, "20"}, {Field::dfnLength, "25"},
        {Field::dfnBocht90, "4"}, {Field::dfnBochtT, "1"},
    };
    for (auto [field, text] : texts) frm->WriteField(field, text);
    Find(frm, "rbPlat")->click();
    Find<QComboBox>(frm, "cmbWerkwijze")->setCurrentIndex(production);
    Find<QComboBox>(frm, "cmbVerpakking")->setCurrentIndex(2);
    Find(frm, "rb50")->click();
    Scene::Settle();
    return frm;
}

QWidget* Results(FrmMain* frm) {
    Find(frm, "pbBereken")->click();
    FrmResults* results = frm->resultsWindow();
    if (!results) qFatal("screenshots: Calculate did not open the results window");
    Scene::ShowAndSettle(results);
    return results;
}

QWidget* ResultsContinuous(Scene& scene) { return Results(FilledProject(scene, 0)); }
QWidget* ResultsBatch(Scene& scene) { return Results(FilledProject(scene, 1)); }

// Calculated, then the capacity changed without calculating again.
QWidget* ResultsOutOfDate(Scene& scene) {
    FrmMain* frm = FilledProject(scene, 0);
    QWidget* results = Results(frm);
    frm->WriteField(Field::dfnProdCapacteit, "400");
    Scene::Settle();
    return results;
}

// Calculated, then Inner Diameter 0 and Calculate again: the pressure drop
// stops, its message is answered, and what followed it is empty.
QWidget* ResultsStopped(Scene& scene) {
    FrmMain* frm = FilledProject(scene, 0);
    QWidget* results = Results(frm);
    frm->WriteField(Field::dfnDiameter, "0");
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    answer.start(20);
    Find(frm, "pbBereken")->click();
    answer.stop();
    Scene::ShowAndSettle(results);
    return results;
}

// An 8 mm pipe instead of 20 mm: the pressure drop far exceeds the set point.
QWidget* ResultsPressureWarning(Scene& scene) {
    FrmMain* frm = FilledProject(scene, 0);
    frm->WriteField(Field::dfnDiameter, "8");
    return Results(frm);
}

// The Project menu opened from the menu bar, with current results (so the
// report can be printed or saved).
QWidget* MainMenuProject(Scene& scene) {
    FrmMain* frm = FilledProject(scene, 0);
    Find(frm, "pbBereken")->click();
    Scene::Settle();
    frm->activateWindow();
    auto* menu = Find<QMenu>(frm, "menuProject");
    frm->menuBar()->setActiveAction(menu->menuAction());
    Scene::Settle(300);
    if (!menu->isVisible()) qFatal("screenshots: the Project menu did not open");
    return WithPopup(scene, frm, menu);
}

// "Save As..." of a project never saved: the customer's name offered in the
// documents folder, which holds an earlier project.
QWidget* SaveProjectDialog(Scene& scene) {
    FrmMain* frm = FilledProject(scene, 0);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    ProjectInputs earlier = frm->inputs();
    earlier.dfsNaam = "Northport Foods";
    std::string error;
    if (!SaveProjectFile((documents + "/Northport Foods.ncproj").toStdString(), earlier, &error))
        qFatal("screenshots: %s", error.c_str());
    // Widened so that the file's type and date show whole.
    return ModalDialog(scene, [frm] { Find<QAction>(frm, "actionSaveAs")->trigger(); }, QSize(760, 420));
}

constexpr std::array kStates{
    State{"intro-terms", "introduction dialog: the terms, before Accept", IntroTerms},
    State{"intro-choice", "introduction dialog after Accept, two calculations ticked", IntroChoice},
    State{"main-customer", "main window, all four calculations: Customer", MainCustomer},
    State{"main-product", "main window, all four calculations: Product", MainProduct},
    State{"main-dimensions", "main window: Dimensions, no shape chosen", MainDimensions},
    State{"main-dimensions-flat", "main window: Dimensions, shape Flat", MainDimensionsFlat},
    State{"main-production", "main window: Production, continuous production", MainProduction},
    State{"main-beltload", "main window: Belt Load (continuous production)", MainBeltLoad},
    State{"main-installation", "main window: Installation Properties", MainInstallation},
    State{"main-installation-red-pressure", "main window: Installation Properties, pressure out of range, its tooltip",
          MainInstallationRedPressure},
    State{"main-page-markers", "main window: pages 1 to 4 complete, the installation page's marker and tooltip",
          MainPageMarkers},
    State{"main-menu-project", "main window with current results: the Project menu open", MainMenuProject},
    State{"save-project-dialog", "Project > Save As... of a project never saved", SaveProjectDialog},
    State{"about", "About dialog", About},
    State{"add-product", "add-product dialog, a product of the shipped database chosen", AddProduct},
    State{"results-continuous", "results window after a continuous calculation, all four chosen", ResultsContinuous},
    State{"results-batch", "results window after a batch calculation, all four chosen", ResultsBatch},
    State{"results-out-of-date", "results window after the capacity changed without calculating again",
          ResultsOutOfDate},
    State{"results-stopped", "results window after a Calculate that stopped at the pressure drop", ResultsStopped},
    State{"results-pressure-warning", "results window: the pressure drop is not below the set point",
          ResultsPressureWarning},
};

}  // namespace

std::span<const State> States() { return kStates; }

}  // namespace lnc::shots

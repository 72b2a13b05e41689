#include "screenshots/states.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <memory>

#include "app/ui/dlg_about.h"
#include "app/ui/dlg_intro.h"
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
    FrmMain* frm = scene.keep(std::make_unique<FrmMain>());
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
    dlg->show();
    Find(dlg, "OKButton")->click();
    for (const char* box : {"cbVerblijftijd", "cbStikstofVerbruik", "cbDrukval", "cbWarmteInlek"})
        Find(dlg, box)->click();
    Find(dlg, "pbNext")->click();
    Scene::ShowAndSettle(frm);
    return frm;
}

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

QWidget* About(Scene& scene) {
    FrmMain* frm = MainWindowWithAllCalculations(scene);
    auto* about = new DlgAboutKelvanor(frm);  // belongs to the main window
    Scene::ShowAndSettle(about);
    return about;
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
    State{"about", "About dialog", About},
};

}  // namespace

std::span<const State> States() { return kStates; }

}  // namespace lnc::shots

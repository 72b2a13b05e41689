#include "app/ui/dlg_intro.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/ui/close_menu.h"
#include "app/ui/layout_util.h"
#include "app/ui/picture.h"
#include "app/ui/window_registry.h"
#include "wizard/ui/frm_main.h"

namespace lnc {
namespace {

// Client area: 8835 x 6600 twips.
constexpr int kClientWidthTwips = 8835;
constexpr int kClientHeightTwips = 6600;

constexpr const char* kCaption = "Kelvanor - Terms Of Use";
constexpr const char* kBackground = ":/resources/intro_background.svg";
// The terms as the background picture shows them, for screen readers.
constexpr const char* kTermsText = ":/resources/terms_of_use.txt";

QString ReadTerms() {
    QFile file(kTermsText);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QCheckBox* MakeChoice(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->setGeometry(geometry);
    return box;
}

}  // namespace

DlgIntro::DlgIntro(FrmMain* owner) : QDialog(owner), frmMain_(owner) {
    setObjectName("dlgIntro");
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::Px(kClientWidthTwips), ui::Px(kClientHeightTwips));
    windows::Register(this);

    // The terms of use exist only as the background picture; a screen reader
    // gets them from its description.
    terms_ = new ui::Picture(kBackground, this);
    terms_->setObjectName("imgTerms");
    terms_->setGeometry(rect());
    terms_->setStretch(true);
    terms_->setFocusPolicy(Qt::NoFocus);
    terms_->setAccessibleName("Terms of use");
    terms_->setAccessibleDescription(ReadTerms());

    // Created in tab order; later controls lie above earlier ones, so the
    // heading and the check boxes lie on the raised panel.
    OKButton_ = MakeButton(this, "OKButton", "Accept", ui::Twips(7680, 6120, 975, 375));
    CancelButton_ = MakeButton(this, "CancelButton", "Decline", ui::Twips(6720, 6120, 975, 375));

    pbDummy_ = MakeButton(this, "pbDummy", QString(), ui::Twips(4800, 3840, 3855, 2175));
    pbDummy_->setEnabled(false);
    pbDummy_->setFocusPolicy(Qt::NoFocus);
    pbDummy_->setAccessibleName("Type Of Calculation");

    cbWarmteInlek_ = MakeChoice(this, "cbWarmteInlek", "Heat leak in pipework", ui::Twips(5160, 5520, 3375, 255));
    cbDrukval_ = MakeChoice(this, "cbDrukval", "Pressure drop in pipes", ui::Twips(5160, 5160, 3375, 255));
    cbStikstofVerbruik_ = MakeChoice(this, "cbStikstofVerbruik", "Nitrogen consumption calculation",
                                     ui::Twips(5160, 4680, 3255, 375));
    cbVerblijftijd_ = MakeChoice(this, "cbVerblijftijd", "Residence Time", ui::Twips(5160, 4320, 3255, 255));

    // A read-only text box serves as the heading of the choice.
    dfType_ = new QLineEdit("Type Of Calculation", this);
    dfType_->setObjectName("dfType");
    dfType_->setGeometry(ui::Twips(4920, 3960, 1695, 285));
    dfType_->setReadOnly(true);
    dfType_->setAlignment(Qt::AlignCenter);  // the bold text nearly fills the box: keep it off both edges
    dfType_->setFocusPolicy(Qt::NoFocus);
    dfType_->setAccessibleName("Type Of Calculation");
    // Its bold face is given when the choice appears (onAccept): a text box
    // lays its text out at once in a new font, and loading the bold face cost
    // the first showing of the dialog about a millisecond for a heading
    // nobody sees before the terms are accepted.
    QPalette face = dfType_->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    face.setColor(QPalette::Text, face.color(QPalette::ButtonText));
    dfType_->setPalette(face);

    pbNext_ = MakeButton(this, "pbNext", "Next", ui::Twips(7680, 6120, 975, 375));

    setTabOrder(OKButton_, CancelButton_);
    setTabOrder(CancelButton_, pbDummy_);
    setTabOrder(pbDummy_, cbWarmteInlek_);
    setTabOrder(cbWarmteInlek_, cbDrukval_);
    setTabOrder(cbDrukval_, cbStikstofVerbruik_);
    setTabOrder(cbStikstofVerbruik_, cbVerblijftijd_);
    setTabOrder(cbVerblijftijd_, dfType_);
    setTabOrder(dfType_, pbNext_);

    connect(OKButton_, &QPushButton::clicked, this, &DlgIntro::onAccept);
    connect(CancelButton_, &QPushButton::clicked, this, &DlgIntro::onDecline);
    connect(pbNext_, &QPushButton::clicked, this, &DlgIntro::onNext);
    for (QCheckBox* box : {cbWarmteInlek_, cbDrukval_, cbStikstofVerbruik_, cbVerblijftijd_})
        connect(box, &QCheckBox::clicked, this, &DlgIntro::ShowChosenTabs);

    // On load: no close command, and the choice hidden until the terms are accepted.
    DisableCloseMenu(this);
    for (QWidget* w : std::initializer_list<QWidget*>{cbWarmteInlek_, cbDrukval_, cbStikstofVerbruik_,
                                                      cbVerblijftijd_, pbDummy_, dfType_, pbNext_})
        w->hide();
    OKButton_->setDefault(true);
    OKButton_->setFocus();
    centreOnScreen();
}

void DlgIntro::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect box(QPoint(), size());
    box.moveCenter(screen->availableGeometry().center());
    move(box.topLeft());
}

void DlgIntro::onAccept() {
    QFont bold = dfType_->font();
    bold.setBold(true);
    dfType_->setFont(bold);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cbWarmteInlek_, cbDrukval_, cbStikstofVerbruik_, cbVerblijftijd_, pbDummy_, dfType_})
        w->show();
    OKButton_->hide();
    pbNext_->show();
    pbNext_->setDefault(true);
    // The focus would otherwise fall to "Decline", where Enter would end the program.
    cbVerblijftijd_->setFocus();
}

void DlgIntro::onDecline() {
    // Unloading the main window unloads this dialog too, and the program ends.
    AllowOwnClose(this);
    if (frmMain_) frmMain_->close();
    if (isVisible()) reject();
}

void DlgIntro::ShowChosenTabs() {
    if (!frmMain_) return;
    frmMain_->HideTabs();
    frmMain_->ShowChosenTabs(cbVerblijftijd_->isChecked(), cbStikstofVerbruik_->isChecked(), cbDrukval_->isChecked(),
                             cbWarmteInlek_->isChecked());
}

void DlgIntro::onNext() {
    const bool residence = cbVerblijftijd_->isChecked();
    const bool nitrogen = cbStikstofVerbruik_->isChecked();
    const bool pressureDrop = cbDrukval_->isChecked();
    const bool heatLeak = cbWarmteInlek_->isChecked();
    if (!residence && !nitrogen && !pressureDrop && !heatLeak) return;  // nothing chosen: ignored, no message
    if (frmMain_) frmMain_->SetChoices(residence, nitrogen, pressureDrop, heatLeak);
    AllowOwnClose(this);
    accept();
    if (frmMain_) frmMain_->show();
}

}  // namespace lnc

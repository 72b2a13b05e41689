#include "app/dlg_intro.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "widgets/close_menu.h"
#include "widgets/picture.h"
#include "widgets/window_registry.h"
#include "ui_dlg_intro.h"

namespace lnc {
namespace {

// The terms as the background picture shows them, for screen readers.
constexpr const char* kTermsText = ":/resources/terms_of_use.txt";

QString ReadTerms() {
    QFile file(kTermsText);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

DlgIntro::DlgIntro(QWidget* owner, Step step, const CalculationChoice& ticked)
    : QDialog(owner), ui_(std::make_unique<Ui::DlgIntro>()), step_(step) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    windows::Register(this);

    // The terms of use exist only as the background picture; a screen reader
    // gets them from its description.
    ui_->imgTerms->setAccessibleDescription(ReadTerms());
    // The heading of the choice is a read-only text box on the button face.
    // Its bold face is given when the choice appears (onAccept): a text box
    // lays its text out at once in a new font, and the bold face is not
    // needed before the terms are accepted (docs/performance.md).
    QPalette face = ui_->dfType->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    face.setColor(QPalette::Text, face.color(QPalette::ButtonText));
    ui_->dfType->setPalette(face);

    connect(ui_->OKButton, &QPushButton::clicked, this, &DlgIntro::onAccept);
    connect(ui_->CancelButton, &QPushButton::clicked, this, &DlgIntro::onDecline);
    connect(ui_->pbNext, &QPushButton::clicked, this, &DlgIntro::onNext);
    for (QCheckBox* box : {ui_->cbWarmteInlek, ui_->cbDrukval, ui_->cbStikstofVerbruik, ui_->cbVerblijftijd})
        connect(box, &QCheckBox::clicked, this, [this] { emit choiceChanged(choice()); });
    ui_->cbVerblijftijd->setChecked(ticked.residence);
    ui_->cbStikstofVerbruik->setChecked(ticked.nitrogen);
    ui_->cbDrukval->setChecked(ticked.pressureDrop);
    ui_->cbWarmteInlek->setChecked(ticked.heatLeak);

    if (step == Step::Choice) {
        // The terms were accepted at start-up: the choice at once.
        setWindowTitle("Kelvanor - Type Of Calculation");
        setWindowFlag(Qt::WindowCloseButtonHint, true);
        ui_->pbNext->setText("OK");
        ui_->CancelButton->setText("Cancel");
        onAccept();
        centreOnScreen();
        return;
    }

    // On load: no close command, and the choice hidden until the terms are accepted.
    DisableCloseMenu(this);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cbWarmteInlek, ui_->cbDrukval, ui_->cbStikstofVerbruik,
                                                      ui_->cbVerblijftijd, ui_->pbDummy, ui_->dfType, ui_->pbNext})
        w->hide();
    ui_->OKButton->setFocus();
    centreOnScreen();
}

DlgIntro::~DlgIntro() = default;

CalculationChoice DlgIntro::choice() const {
    return {ui_->cbVerblijftijd->isChecked(), ui_->cbStikstofVerbruik->isChecked(), ui_->cbDrukval->isChecked(),
            ui_->cbWarmteInlek->isChecked()};
}

void DlgIntro::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect box(QPoint(), size());
    box.moveCenter(screen->availableGeometry().center());
    move(box.topLeft());
}

void DlgIntro::onAccept() {
    QFont bold = ui_->dfType->font();
    bold.setBold(true);
    ui_->dfType->setFont(bold);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cbWarmteInlek, ui_->cbDrukval, ui_->cbStikstofVerbruik,
                                                      ui_->cbVerblijftijd, ui_->pbDummy, ui_->dfType})
        w->show();
    ui_->OKButton->hide();
    ui_->pbNext->show();
    ui_->pbNext->setDefault(true);
    // The focus would otherwise fall to "Decline", where Enter would end the program.
    ui_->cbVerblijftijd->setFocus();
}

void DlgIntro::onDecline() {
    if (step_ == Step::Choice) {
        reject();  // the choice stays as it was
        return;
    }
    AllowOwnClose(this);
    emit declined();
    if (isVisible()) reject();
}

void DlgIntro::onNext() {
    if (!choice().any()) return;  // nothing chosen: ignored, no message
    if (step_ == Step::Terms) AllowOwnClose(this);
    accept();
}

}  // namespace lnc

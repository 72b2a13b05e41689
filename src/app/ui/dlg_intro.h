#pragma once
// dlgIntro: the first window of a run. It shows the terms of use; the user
// declines them (which ends the program) or accepts them and ticks the
// calculations the project needs, which decides the main window's pages.
// Modal, owned by the hidden main window.

#include <QDialog>
#include <QPointer>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lnc {

class FrmMain;

namespace ui {
class Picture;
}

class DlgIntro : public QDialog {
    Q_OBJECT
public:
    explicit DlgIntro(FrmMain* owner);

    // Recomputes the main window's pages and flow-rate field from the four
    // boxes as they stand now; run after every click on one of them.
    void ShowChosenTabs();

private:
    void onAccept();
    void onDecline();
    void onNext();
    void centreOnScreen();

    QPointer<FrmMain> frmMain_;
    ui::Picture* terms_ = nullptr;
    QPushButton* OKButton_ = nullptr;
    QPushButton* CancelButton_ = nullptr;
    QPushButton* pbDummy_ = nullptr;
    QCheckBox* cbWarmteInlek_ = nullptr;
    QCheckBox* cbDrukval_ = nullptr;
    QCheckBox* cbStikstofVerbruik_ = nullptr;
    QCheckBox* cbVerblijftijd_ = nullptr;
    QLineEdit* dfType_ = nullptr;
    QPushButton* pbNext_ = nullptr;
};

}  // namespace lnc

#pragma once
// frmResults: what the calculations found, in four groups (residence time,
// nitrogen consumption, pressure drop, heat leak), the belt widths to try, and
// "Print Results". It shows the results sheet it owns; closing the window
// discards the sheet, and the next Calculate opens a fresh one. While the
// results do not belong to the project as it stands, the window says so,
// greys what is out of date and offers neither printing nor belt widths.

#include <QWidget>

#include "results/results_sheet.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lnc {

class FrmMain;

class FrmResults : public QWidget {
    Q_OBJECT
public:
    explicit FrmResults(FrmMain* owner);

    ResultsSheet& sheet() { return sheet_; }
    const ResultsSheet& sheet() const { return sheet_; }

    // Copies the sheet into the controls, with what is out of date greyed.
    void SyncFromSheet();

    // Moves the window beside its owner, wholly on the owner's screen.
    void PlaceBesideOwner();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onBeltWidthPicked(int index);
    void onPrint();

    FrmMain* owner_;
    ResultsSheet sheet_;
    QLineEdit* dfnVerblijfstijd_ = nullptr;
    QLineEdit* dfsType_ = nullptr;
    QLineEdit* dfnNeededSurface_ = nullptr;
    QComboBox* cmbBeltWidth_ = nullptr;
    QLineEdit* dfnLength_ = nullptr;
    QLineEdit* dfnNitrogen_ = nullptr;
    QLineEdit* dfnDrukVal_ = nullptr;
    QLineEdit* dfFlowrate_ = nullptr;
    QLineEdit* dfnHeatInleak_ = nullptr;
    QLineEdit* dfnExtraConsumption_ = nullptr;
    QList<QWidget*> beltControls_;
    QLabel* lblDrukValWarning_ = nullptr;
    QLabel* lblOutOfDate_ = nullptr;
    QPushButton* pbPrint_ = nullptr;
};

}  // namespace lnc

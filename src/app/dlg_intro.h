#pragma once
// dlgIntro: the first window of a run. It shows the terms of use; the user
// declines them (the dialog reports it, then is rejected) or accepts them and
// ticks the calculations the project needs. Every tick reports the choice as
// it stands (choiceChanged), so that the main window can show the pages it
// needs; "Next" with at least one calculation ticked accepts the dialog.
// Modal, owned by the hidden main window. The layout is the form dlg_intro.ui.

#include <QDialog>

#include <memory>

#include "ground/project_inputs.h"

namespace Ui {
class DlgIntro;
}

namespace lnc {

class DlgIntro : public QDialog {
    Q_OBJECT
public:
    // Terms: the first window of a run, as above. Choice: the choice of
    // calculations alone, asked again later (Project > Calculations...): the
    // boxes show at once, "OK" takes the choice and "Cancel" (or Escape)
    // leaves it as it was.
    enum class Step { Terms, Choice };
    // `ticked`: the boxes ticked when the choice appears.
    explicit DlgIntro(QWidget* owner, Step step = Step::Terms, const CalculationChoice& ticked = {});
    ~DlgIntro() override;

    // The four boxes as they stand.
    CalculationChoice choice() const;

signals:
    // After every click on one of the four boxes.
    void choiceChanged(const lnc::CalculationChoice& choice);
    // "Decline", before the dialog closes.
    void declined();

private:
    void onAccept();
    void onDecline();
    void onNext();
    void centreOnScreen();

    std::unique_ptr<Ui::DlgIntro> ui_;
    Step step_;
};

}  // namespace lnc

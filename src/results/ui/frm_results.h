#pragma once
// frmResults: what the calculations found, in four groups (residence time,
// nitrogen consumption, pressure drop, heat leak), the belt widths to try, and
// "Print Results"; the layout is the form frm_results.ui. It shows the
// results sheet it owns; closing the window discards the sheet, and the next
// Calculate opens a fresh one. While the results do not belong to the project
// as it stands, the window says so, greys what is out of date and offers
// neither printing nor belt widths.

#include <QWidget>

#include <memory>
#include <vector>

#include <QDate>

#include "ground/calculation_results.h"
#include "ground/project_inputs.h"
#include "ground/results_sheet.h"
#include "results/report.h"

namespace Ui {
class FrmResults;
}

namespace lnc {

class FrmResults : public QWidget {
    Q_OBJECT
public:
    // Beside `owner` (the main window), showing results of the project `in`;
    // picking a belt width recalculates into `res` and the sheet.
    FrmResults(QWidget* owner, const ProjectInputs& in, CalculationResults& res);
    ~FrmResults() override;

    ResultsSheet& sheet() { return sheet_; }
    const ResultsSheet& sheet() const { return sheet_; }

    // Copies the sheet into the controls, with what is out of date greyed.
    void SyncFromSheet();

    // Whether the results belong to the project as it stands, so that they
    // may be printed or saved.
    bool ResultsAreCurrent() const;
    // Another project is open: what the window shows is out of date.
    void MarkOutOfDate();

    // The report of the current results: printed on the default printer
    // ("Print Results"), printed where the print dialog says ("Print..."),
    // or saved as a PDF file the user names ("Save Report as PDF...").
    void PrintResults();
    void PrintWithDialog();
    void SaveReportAsPdf();

    // The name a saved report is offered under: the customer's name, or
    // "Nitrogen calculation" without one, and the date: "Northport Foods
    // 2026-12-13.pdf".
    static QString SuggestedPdfName(const ProjectInputs& in, const QDate& date);

    // The window's client area; the form is drawn at this size.
    static QSize ClientSize() { return {636, 388}; }

    // Moves the window, not yet shown, beside its owner, wholly on the
    // owner's screen and clear of `keepClear` (the owner's "Calculate" and
    // page buttons, in screen pixels); see results/window_placement.h.
    void PlaceBesideOwner(const QRect& keepClear);

    // The frame the window manager draws around a window (title bar and
    // borders), as far as it is known yet.
    static QMargins FrameMargins(const QWidget* window);

protected:
    void changeEvent(QEvent* event) override;

signals:
    // The results changed from current to out of date or back.
    void currencyChanged();

private:
    void onBeltWidthPicked(int index);
    std::vector<ReportOp> Report() const;
    void SaveReportAs(const std::vector<ReportOp>& ops);

    const ProjectInputs& in_;
    CalculationResults& res_;
    ResultsSheet sheet_;
    std::unique_ptr<Ui::FrmResults> ui_;
    bool current_ = false;  // as last shown, to tell the main window of a change
};

}  // namespace lnc

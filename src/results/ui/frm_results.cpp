#include "results/ui/frm_results.h"

#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QMargins>

#include "ground/company.h"
#include "widgets/fonts.h"
#include "widgets/layout_util.h"
#include "widgets/message_box.h"
#include "widgets/picture.h"
#include "widgets/window_registry.h"
#include "results/results_currency.h"
#include "results/belt_width.h"
#include "results/report.h"
#include "results/ui/report_printer.h"
#include "results/window_placement.h"
#include "ui_frm_results.h"

namespace lnc {
namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

FrmResults::FrmResults(QWidget* owner, const ProjectInputs& in, CalculationResults& res)
    : QWidget(owner, Qt::Window), in_(in), res_(res), ui_(std::make_unique<Ui::FrmResults>()) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientSize());
    windows::Register(this);

    for (std::string_view item : kBeltWidthItems) ui_->cmbBeltWidth->addItem(Text(item));
    ui::PaintRed(ui_->lblDrukValWarning);
    // The maker's emblem; the report's letterhead shows it too.
    ui_->picKelvanor->setAccessibleName(company::kName);
    connect(ui_->cmbBeltWidth, &QComboBox::activated, this, &FrmResults::onBeltWidthPicked);
    connect(ui_->pbPrint, &QPushButton::clicked, this, &FrmResults::PrintResults);
    connect(ui_->pbSavePdf, &QPushButton::clicked, this, &FrmResults::SaveReportAsPdf);
    SyncFromSheet();
}

FrmResults::~FrmResults() = default;

void FrmResults::SyncFromSheet() {
    const ResultsSheet& s = sheet_;
    Ui::FrmResults& ui = *ui_;
    // The value fields with the step whose values they show.
    const std::tuple<QLineEdit*, const std::string*, CalcStep> values[] = {
        {ui.dfnVerblijfstijd, &s.dfnVerblijfstijd, CalcStep::ResidenceTime},
        {ui.dfsType, &s.dfsType, CalcStep::ResidenceTime},
        {ui.dfnNeededSurface, &s.dfnNeededSurface, CalcStep::ResidenceTime},
        {ui.dfnLength, &s.dfnLength, CalcStep::ResidenceTime},
        {ui.dfnNitrogen, &s.dfnNitrogen, CalcStep::NitrogenConsumption},
        {ui.dfnNitroPerHour, &s.dfnNitroPerHour, CalcStep::NitrogenConsumption},
        {ui.dfnNitroPerYear, &s.dfnNitroPerYear, CalcStep::NitrogenConsumption},
        {ui.dfnDrukVal, &s.dfnDrukVal, CalcStep::PressureDrop},
        {ui.dfFlowrate, &s.dfFlowrate, CalcStep::PressureDrop},
        {ui.dfnHeatInleak, &s.dfnHeatInleak, CalcStep::HeatLeak},
        {ui.dfnExtraConsumption, &s.dfnExtraConsumption, CalcStep::HeatLeak},
    };
    for (auto [edit, text, step] : values) {
        const QString t = QString::fromStdString(*text);
        if (edit->text() != t) edit->setText(t);
    }
    const QString width = QString::fromStdString(s.cmbBeltWidth);
    if (ui.cmbBeltWidth->currentText() != width) {
        const QSignalBlocker block(ui.cmbBeltWidth);
        ui.cmbBeltWidth->setCurrentIndex(ui.cmbBeltWidth->findText(width));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ui.lblBeltWidth, ui.lblBeltcm, ui.lblLength, ui.lblNeededSurface,
                                                      ui.lblm, ui.lblm2, ui.dfnNeededSurface, ui.cmbBeltWidth,
                                                      ui.dfnLength})
        w->setVisible(s.beltControlsVisible);

    // What belongs to the project as it stands. Values out of date are greyed
    // (a stopped step's values are already empty); a width pick would mix them
    // with the new inputs, and a report would put them beside the new inputs.
    const Currency currency = SheetCurrency(s, in_);
    const bool current = currency == Currency::Current;
    for (auto [edit, text, step] : values) {
        const bool outOfDate = StepOutOfDate(s, in_, step);
        edit->setEnabled(!outOfDate);
        edit->setAccessibleDescription(outOfDate ? "Out of date" : QString());
    }
    ui.cmbBeltWidth->setEnabled(s.cmbBeltWidthEnabled && current);

    const QString line = Text(OutOfDateText(currency));
    ui.lblOutOfDate->setText(line);
    ui.lblOutOfDate->setVisible(!current);
    for (QPushButton* button : {ui.pbPrint, ui.pbSavePdf}) {
        button->setEnabled(current);
        button->setToolTip(line);
        button->setAccessibleDescription(line);
    }

    const auto warning = PressureDropWarning(s, in_);
    const QString warningText = warning ? QString::fromStdString(*warning) : QString();
    ui.lblDrukValWarning->setText(warningText);
    ui.lblDrukValWarning->setVisible(warning.has_value());
    if (warning) ui.dfnDrukVal->setAccessibleDescription(warningText);

    if (current != current_) {
        current_ = current;
        emit currencyChanged();
    }
}

bool FrmResults::ResultsAreCurrent() const { return lnc::ResultsAreCurrent(sheet_, in_); }

void FrmResults::MarkOutOfDate() {
    MarkSheetOutOfDate(sheet_);
    SyncFromSheet();
}

std::vector<ReportOp> FrmResults::Report() const {
    const QDate today = QDate::currentDate();
    return ReportLayout{ReportDate{today.year(), today.month(), today.day()}}.PrintResults(in_, sheet_, res_);
}

QString FrmResults::SuggestedPdfName(const ProjectInputs& in, const QDate& date) {
    // The customer's name as a file name: no folder separators, no control
    // characters, no blanks around it.
    QString name = QString::fromStdString(in.dfsNaam);
    for (QChar& c : name)
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) c = ' ';
    name = name.simplified();
    if (name.isEmpty()) name = QStringLiteral("Nitrogen calculation");
    return name + ' ' + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

QMargins FrmResults::FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void FrmResults::PlaceBesideOwner(const QRect& keepClear) {
    const QWidget* owner = parentWidget();
    QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) return;
    // The frame of a window not yet shown is not known: the main window's
    // decorations stand in for this one's, the window manager being the same.
    const QMargins frame = FrameMargins(owner);
    const QRect mainFrame = owner->frameGeometry();
    const QRect area = screen->availableGeometry();
    const QSize outer = size().grownBy(frame);
    const ScreenRect placed = PlaceResultsWindow(
        {mainFrame.x(), mainFrame.y(), mainFrame.width(), mainFrame.height()},
        {keepClear.x(), keepClear.y(), keepClear.width(), keepClear.height()}, outer.width(), outer.height(),
        {area.x(), area.y(), area.width(), area.height()});
    // The client area goes where the frame leaves it: a window not yet shown
    // has no frame yet, and a position given for its frame would be taken
    // for the client's, the frame then added above and left of it.
    setGeometry(QRect(QPoint(placed.x + frame.left(), placed.y + frame.top()), size()));
}

void FrmResults::changeEvent(QEvent* event) {
    // Coming back to the results is a good moment to check they still hold.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) SyncFromSheet();
    QWidget::changeEvent(event);
}

void FrmResults::onBeltWidthPicked(int index) {
    if (index < 0) return;
    // The list is enabled only while the results are current.
    if (!ResultsAreCurrent()) {
        SyncFromSheet();
        return;
    }
    const CalcOutcome outcome =
        RecalculateBeltWidth(ui_->cmbBeltWidth->itemText(index).toStdString(), in_, res_, sheet_);
    RecordBeltWidthPick(sheet_, outcome);
    SyncFromSheet();
    if (!outcome.ok)
        ui::ShowMessage(this, QMessageBox::Warning, QString::fromStdString(outcome.message), "msgBeltWidthStopped");
}

void FrmResults::PrintResults() {
    // Only current results reach paper: the button is disabled otherwise.
    if (!ResultsAreCurrent()) {
        SyncFromSheet();
        return;
    }
    const std::vector<ReportOp> ops = Report();
    QString error;
    const QString family = EnsureTahoma();
    QString printer;
    if (PrintToDefaultPrinter(ops, family, &printer, &error)) {
        ui::ShowMessage(this, QMessageBox::Information,
                        QString("The report has been sent to the printer \"%1\".").arg(printer), "msgPrinted");
        return;
    }

    // The job is abandoned; the same report can be kept as a PDF file.
    if (ui::ShowMessage(this, QMessageBox::Warning, error + "\n\nDo you want to save the report as a PDF file instead?",
                        "msgPrintFailed", QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save) !=
        QMessageBox::Save)
        return;

    SaveReportAs(ops);
}

void FrmResults::SaveReportAsPdf() {
    if (!ResultsAreCurrent()) {
        SyncFromSheet();
        return;
    }
    SaveReportAs(Report());
}

void FrmResults::SaveReportAs(const std::vector<ReportOp>& ops) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QFileDialog save(this, "Save Report as PDF", QDir(folder).filePath(SuggestedPdfName(in_, QDate::currentDate())),
                     "PDF files (*.pdf)");
    save.setObjectName("dlgSavePdf");
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix("pdf");
    save.setOption(QFileDialog::DontUseNativeDialog);
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty()) return;
    const QString path = save.selectedFiles().first();
    QString error;
    PdfInfo info;
    info.title = QFileInfo(path).completeBaseName();
    if (SaveAsPdf(ops, EnsureTahoma(), path, &error, info)) {
        ui::ShowMessage(this, QMessageBox::Information,
                        QString("The report has been saved as %1.").arg(QDir::toNativeSeparators(path)), "msgPdfSaved");
    } else {
        ui::ShowMessage(this, QMessageBox::Warning, error, "msgPdfNotSaved");
    }
}

void FrmResults::PrintWithDialog() {
    if (!ResultsAreCurrent()) {
        SyncFromSheet();
        return;
    }
    const std::vector<ReportOp> ops = Report();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("dlgPrint");
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    if (!PrintOn(printer, ops, EnsureTahoma(), &error)) {
        ui::ShowMessage(this, QMessageBox::Warning, error, "msgPrintFailed");
        return;
    }
    // The dialog may have sent it to a file instead of a printer.
    const QString done = printer.outputFormat() == QPrinter::PdfFormat
                             ? QString("The report has been saved as %1.").arg(QDir::toNativeSeparators(printer.outputFileName()))
                             : QString("The report has been sent to the printer \"%1\".").arg(printer.printerName());
    ui::ShowMessage(this, QMessageBox::Information, done, "msgPrinted");
}

}  // namespace lnc

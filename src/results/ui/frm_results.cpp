#include "results/ui/frm_results.h"

#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/company.h"
#include "app/ui/drawing_module.h"
#include "app/ui/fonts.h"
#include "app/ui/layout_util.h"
#include "app/ui/picture.h"
#include "app/ui/window_registry.h"
#include "calc/results_currency.h"
#include "results/belt_width.h"
#include "results/report.h"
#include "results/window_placement.h"
#include "wizard/project_inputs.h"
#include "wizard/ui/frm_main.h"

namespace lnc {

using ui::AddLabel;

namespace {

constexpr int kRowHeight = 20;
constexpr int kLabelWidth = 128;

QLineEdit* valueField(QWidget* parent, const char* name, QRect geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setGeometry(geometry);
    return edit;
}

QLabel* unitLabel(QWidget* parent, const char* name, const char* text, QRect geometry) {
    QLabel* label = AddLabel(parent, name, text, geometry);
    label->setTextFormat(Qt::PlainText);  // "bar       at" keeps its blanks
    return label;
}

}  // namespace

FrmResults::FrmResults(FrmMain* owner) : QWidget(owner, Qt::Window), owner_(owner) {
    setObjectName("frmResults");
    setWindowTitle("Results");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(636, 336);
    windows::Register(this);

    // Residence time: time; type and surface; width and length.
    auto* frame1 = new QGroupBox("Residence Time", this);
    frame1->setObjectName("Frame1");
    frame1->setGeometry(8, 6, 452, 102);
    dfnVerblijfstijd_ = valueField(frame1, "dfnVerblijfstijd", QRect(140, 20, 80, kRowHeight));
    AddLabel(frame1, "lblVerblijfstijd", "Residence Time", QRect(10, 20, kLabelWidth, kRowHeight), dfnVerblijfstijd_);
    unitLabel(frame1, "lblMin", "min", QRect(226, 20, 40, kRowHeight));
    dfsType_ = valueField(frame1, "dfsType", QRect(140, 46, 104, kRowHeight));
    AddLabel(frame1, "lblType", "Type of Installation", QRect(10, 46, kLabelWidth, kRowHeight), dfsType_);
    dfnNeededSurface_ = valueField(frame1, "dfnNeededSurface", QRect(364, 46, 54, kRowHeight));
    QLabel* lblNeededSurface =
        AddLabel(frame1, "lblNeededSurface", "Needed Surface", QRect(258, 46, 104, kRowHeight), dfnNeededSurface_);
    QLabel* lblm2 = unitLabel(frame1, "lblm2", " m²", QRect(420, 46, 28, kRowHeight));
    cmbBeltWidth_ = new QComboBox(frame1);
    cmbBeltWidth_->setObjectName("cmbBeltWidth");
    cmbBeltWidth_->setGeometry(140, 72, 64, 22);
    for (auto item : kBeltWidthItems) cmbBeltWidth_->addItem(QString::fromUtf8(item.data(), int(item.size())));
    QLabel* lblBeltWidth =
        AddLabel(frame1, "lblBeltWidth", "Belt Width", QRect(10, 72, kLabelWidth, kRowHeight), cmbBeltWidth_);
    QLabel* lblBeltcm = unitLabel(frame1, "lblBeltcm", " cm", QRect(206, 72, 30, kRowHeight));
    dfnLength_ = valueField(frame1, "dfnLength", QRect(364, 72, 54, kRowHeight));
    QLabel* lblLength = AddLabel(frame1, "lblLength", "Length Conveyor Belt", QRect(242, 72, 120, kRowHeight), dfnLength_);
    QLabel* lblm = unitLabel(frame1, "lblm", " m", QRect(420, 72, 28, kRowHeight));
    beltControls_ = {lblBeltWidth, lblBeltcm, lblLength, lblNeededSurface, lblm, lblm2,
                     dfnNeededSurface_, cmbBeltWidth_, dfnLength_};
    connect(cmbBeltWidth_, &QComboBox::activated, this, &FrmResults::onBeltWidthPicked);

    auto* frame2 = new QGroupBox("Nitrogen Consumption", this);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(8, 114, 452, 50);
    dfnNitrogen_ = valueField(frame2, "dfnNitrogen", QRect(140, 20, 80, kRowHeight));
    AddLabel(frame2, "lblNitrogen", "Nitrogen Consumption", QRect(10, 20, kLabelWidth, kRowHeight), dfnNitrogen_);
    unitLabel(frame2, "lblNitrogenUnit", "kg LIN / kg Product", QRect(226, 20, 160, kRowHeight));

    auto* frame3 = new QGroupBox("Pressure Drop", this);
    frame3->setObjectName("Frame3");
    frame3->setGeometry(8, 170, 452, 50);
    dfnDrukVal_ = valueField(frame3, "dfnDrukVal", QRect(140, 20, 80, kRowHeight));
    AddLabel(frame3, "lblDrukVal", "Pressure Drop", QRect(10, 20, kLabelWidth, kRowHeight), dfnDrukVal_);
    unitLabel(frame3, "lblBarAt", "bar       at", QRect(226, 20, 76, kRowHeight));
    dfFlowrate_ = valueField(frame3, "dfFlowrate", QRect(304, 20, 70, kRowHeight));
    dfFlowrate_->setAccessibleName("Flowrate");
    unitLabel(frame3, "lblFlowUnit", "kg / h", QRect(380, 20, 60, kRowHeight));
    // Beside the pressure drop, below the emblem: shown when the vessel cannot
    // push the flow through the pipe.
    lblDrukValWarning_ = new QLabel(this);
    lblDrukValWarning_->setObjectName("lblDrukValWarning");
    lblDrukValWarning_->setTextFormat(Qt::PlainText);
    lblDrukValWarning_->setWordWrap(true);
    lblDrukValWarning_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDrukValWarning_->setGeometry(470, 176, 158, 88);
    QPalette red = lblDrukValWarning_->palette();
    red.setColor(QPalette::WindowText, ui::kOutOfRange);
    lblDrukValWarning_->setPalette(red);
    lblDrukValWarning_->hide();

    auto* frame4 = new QGroupBox("Heat Inleak", this);
    frame4->setObjectName("Frame4");
    frame4->setGeometry(8, 226, 452, 76);
    dfnHeatInleak_ = valueField(frame4, "dfnHeatInleak", QRect(140, 20, 80, kRowHeight));
    AddLabel(frame4, "lblHeatInleak", "Heat Inleak", QRect(10, 20, kLabelWidth, kRowHeight), dfnHeatInleak_);
    unitLabel(frame4, "lblWatt", "Watt", QRect(226, 20, 60, kRowHeight));
    dfnExtraConsumption_ = valueField(frame4, "dfnExtraConsumption", QRect(140, 46, 80, kRowHeight));
    AddLabel(frame4, "lblExtraConsumption", "Extra Consumption", QRect(10, 46, kLabelWidth, kRowHeight),
             dfnExtraConsumption_);
    unitLabel(frame4, "lblExtraUnit", "kg / h", QRect(226, 46, 60, kRowHeight));

    // The maker's emblem, 2295 twips square; the report's letterhead takes it from here.
    auto* pic = new ui::Picture(":/resources/emblem.svg", this);
    pic->setObjectName("picKelvanor");
    pic->setGeometry(ui::Twips(7020, 120, 2295, 2295));
    pic->setAccessibleName(company::kName);

    auto* print = new QPushButton("Print Results", this);
    print->setObjectName("pbPrint");
    print->setGeometry(480, 270, 140, 30);
    connect(print, &QPushButton::clicked, this, &FrmResults::onPrint);
    pbPrint_ = print;

    // One line under the groups while the results are not current.
    lblOutOfDate_ = new QLabel(this);
    lblOutOfDate_->setObjectName("lblOutOfDate");
    lblOutOfDate_->setTextFormat(Qt::PlainText);
    lblOutOfDate_->setWordWrap(true);
    lblOutOfDate_->setGeometry(8, 306, 620, 26);
    QFont bold = lblOutOfDate_->font();
    bold.setBold(true);
    lblOutOfDate_->setFont(bold);
    lblOutOfDate_->hide();

    setTabOrder(cmbBeltWidth_, print);
    SyncFromSheet();
}

void FrmResults::SyncFromSheet() {
    const ResultsSheet& s = sheet_;
    const std::pair<QLineEdit*, const std::string*> texts[] = {
        {dfnVerblijfstijd_, &s.dfnVerblijfstijd}, {dfsType_, &s.dfsType},
        {dfnNeededSurface_, &s.dfnNeededSurface}, {dfnLength_, &s.dfnLength},
        {dfnNitrogen_, &s.dfnNitrogen},           {dfnDrukVal_, &s.dfnDrukVal},
        {dfFlowrate_, &s.dfFlowrate},             {dfnHeatInleak_, &s.dfnHeatInleak},
        {dfnExtraConsumption_, &s.dfnExtraConsumption},
    };
    for (auto [edit, text] : texts) {
        const QString t = QString::fromStdString(*text);
        if (edit->text() != t) edit->setText(t);
    }
    const QString width = QString::fromStdString(s.cmbBeltWidth);
    if (cmbBeltWidth_->currentText() != width) {
        const QSignalBlocker block(cmbBeltWidth_);
        cmbBeltWidth_->setCurrentIndex(cmbBeltWidth_->findText(width));
    }
    for (QWidget* w : beltControls_) w->setVisible(s.beltControlsVisible);

    // What belongs to the project as it stands. Values out of date are greyed
    // (a stopped step's values are already empty); a width pick would mix them
    // with the new inputs, and a report would put them beside the new inputs.
    const ProjectInputs& in = owner_->inputs();
    const Currency currency = SheetCurrency(s, in);
    const bool current = currency == Currency::Current;
    const std::pair<QLineEdit*, CalcStep> steps[] = {
        {dfnVerblijfstijd_, CalcStep::ResidenceTime},  {dfsType_, CalcStep::ResidenceTime},
        {dfnNeededSurface_, CalcStep::ResidenceTime},  {dfnLength_, CalcStep::ResidenceTime},
        {dfnNitrogen_, CalcStep::NitrogenConsumption}, {dfnDrukVal_, CalcStep::PressureDrop},
        {dfFlowrate_, CalcStep::PressureDrop},         {dfnHeatInleak_, CalcStep::HeatLeak},
        {dfnExtraConsumption_, CalcStep::HeatLeak},
    };
    for (auto [edit, step] : steps) {
        const bool outOfDate = StepOutOfDate(s, in, step);
        edit->setEnabled(!outOfDate);
        edit->setAccessibleDescription(outOfDate ? "Out of date" : QString());
    }
    cmbBeltWidth_->setEnabled(s.cmbBeltWidthEnabled && current);

    const QString line = QString::fromUtf8(OutOfDateText(currency).data(), int(OutOfDateText(currency).size()));
    lblOutOfDate_->setText(line);
    lblOutOfDate_->setVisible(!current);
    pbPrint_->setEnabled(current);
    pbPrint_->setToolTip(line);
    pbPrint_->setAccessibleDescription(line);

    const auto warning = PressureDropWarning(s, in);
    const QString warningText = warning ? QString::fromStdString(*warning) : QString();
    lblDrukValWarning_->setText(warningText);
    lblDrukValWarning_->setVisible(warning.has_value());
    dfnDrukVal_->setAccessibleDescription(warning ? warningText : dfnDrukVal_->accessibleDescription());
}

void FrmResults::PlaceBesideOwner() {
    // The frame of a window not yet shown is not known: the main window's
    // decorations stand in for this one's, the window manager being the same.
    const QRect mainFrame = owner_->frameGeometry();
    const QRect mainClient = owner_->geometry();
    const int extraWidth = mainFrame.width() - mainClient.width();
    const int extraHeight = mainFrame.height() - mainClient.height();
    QScreen* screen = owner_->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const ScreenRect placed =
        PlaceResultsWindow({mainFrame.x(), mainFrame.y(), mainFrame.width(), mainFrame.height()},
                           width() + extraWidth, height() + extraHeight,
                           {area.x(), area.y(), area.width(), area.height()});
    // A top-level window's position is that of its frame.
    move(placed.x, placed.y);
}

void FrmResults::changeEvent(QEvent* event) {
    // Coming back to the results is a good moment to check they still hold.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) SyncFromSheet();
    QWidget::changeEvent(event);
}

void FrmResults::onBeltWidthPicked(int index) {
    if (index < 0) return;
    // The list is enabled only while the results are current.
    if (!ResultsAreCurrent(sheet_, owner_->inputs())) {
        SyncFromSheet();
        return;
    }
    const CalcOutcome outcome = RecalculateBeltWidth(cmbBeltWidth_->itemText(index).toStdString(), owner_->inputs(),
                                                     owner_->results(), sheet_);
    RecordBeltWidthPick(sheet_, outcome);
    SyncFromSheet();
    if (!outcome.ok)
        QMessageBox::warning(this, company::kProgramTitle, QString::fromStdString(outcome.message));
}

void FrmResults::onPrint() {
    // Only current results reach paper: the button is disabled otherwise.
    if (!ResultsAreCurrent(sheet_, owner_->inputs())) {
        SyncFromSheet();
        return;
    }
    const std::vector<ReportOp> ops = ReportLayout{}.PrintResults(owner_->inputs(), sheet_, owner_->results());
    QString error;
    // Printing is done by the drawing module, opened on the first print.
    const ui::DrawingApi* drawing = ui::Drawing(&error);
    if (!drawing) {
        QMessageBox::warning(this, company::kProgramTitle, error);
        return;
    }
    const QString family = EnsureTahoma();
    QString printer;
    if (drawing->printToDefaultPrinter(ops, family, &printer, &error)) {
        QMessageBox sent(QMessageBox::Information, company::kProgramTitle,
                         QString("The report has been sent to the printer \"%1\".").arg(printer),
                         QMessageBox::Ok, this);
        sent.setObjectName("msgPrinted");
        sent.exec();
        return;
    }

    // The job is abandoned; the same report can be kept as a PDF file.
    QMessageBox failed(QMessageBox::Warning, company::kProgramTitle,
                       error + "\n\nDo you want to save the report as a PDF file instead?",
                       QMessageBox::Save | QMessageBox::Cancel, this);
    failed.setObjectName("msgPrintFailed");
    failed.setDefaultButton(QMessageBox::Save);
    if (failed.exec() != QMessageBox::Save) return;

    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QFileDialog save(this, "Save Report as PDF", QDir(folder).filePath("Nitrogen calculation.pdf"),
                     "PDF files (*.pdf)");
    save.setObjectName("dlgSavePdf");
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix("pdf");
    save.setOption(QFileDialog::DontUseNativeDialog);
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty()) return;
    const QString path = save.selectedFiles().first();
    if (drawing->saveAsPdf(ops, family, path, &error)) {
        QMessageBox saved(QMessageBox::Information, company::kProgramTitle,
                          QString("The report has been saved as %1.").arg(QDir::toNativeSeparators(path)),
                          QMessageBox::Ok, this);
        saved.setObjectName("msgPdfSaved");
        saved.exec();
    } else {
        QMessageBox::warning(this, company::kProgramTitle, error);
    }
}

}  // namespace lnc

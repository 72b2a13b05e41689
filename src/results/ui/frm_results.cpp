#include "results/ui/frm_results.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/company.h"
#include "app/ui/layout_util.h"
#include "app/ui/picture.h"
#include "app/ui/window_registry.h"
#include "results/belt_width.h"
#include "results/report.h"
#include "results/ui/report_printer.h"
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
    setFixedSize(636, 332);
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
    cmbBeltWidth_->setEnabled(s.cmbBeltWidthEnabled);
    for (QWidget* w : beltControls_) w->setVisible(s.beltControlsVisible);
}

void FrmResults::onBeltWidthPicked(int index) {
    if (index < 0) return;
    const CalcOutcome outcome = RecalculateBeltWidth(cmbBeltWidth_->itemText(index).toStdString(), owner_->inputs(),
                                                     owner_->results(), sheet_);
    SyncFromSheet();
    if (!outcome.ok)
        QMessageBox::warning(this, company::kProgramTitle, QString::fromStdString(outcome.message));
}

void FrmResults::onPrint() {
    const std::vector<ReportOp> ops = ReportLayout{}.PrintResults(owner_->inputs(), sheet_, owner_->results());
    QString error;
    if (PrintToDefaultPrinter(ops, &error)) {
        QMessageBox sent(QMessageBox::Information, company::kProgramTitle,
                         QString("The report has been sent to the printer \"%1\".")
                             .arg(QPrinterInfo::defaultPrinterName()),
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
    if (SaveAsPdf(ops, path, &error)) {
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

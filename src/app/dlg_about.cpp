#include "app/dlg_about.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "ground/company.h"
#include "ui_dlg_about.h"
#include "widgets/layout_util.h"
#include "widgets/picture.h"
#include "widgets/window_registry.h"

namespace lnc {
namespace {

constexpr const char* kWordMark = ":/resources/logo_wordmark.svg";
// The logo box's top and the first line of text below it, twips.
constexpr int kLogoBoxTop = 120;
constexpr int kFirstTextLineTop = 1200;

}  // namespace

QRect WordMark::drawnRect() const {
    QSize size = ui::SvgSize(kWordMark).toSize();
    if (size.isEmpty()) return {};
    size.scale(QSize(width(), std::min(height(), ui::Px(kFirstTextLineTop) - ui::Px(kLogoBoxTop))), Qt::KeepAspectRatio);
    return {QPoint(0, 0), size};
}

void WordMark::paintEvent(QPaintEvent*) {
    const QRect box = drawnRect();
    if (box.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::RenderSvg(kWordMark, painter, box);
}

DlgAboutKelvanor::DlgAboutKelvanor(QWidget* owner) : QDialog(owner), ui_(std::make_unique<Ui::DlgAboutKelvanor>()) {
    ui_->setupUi(this);
    // A fixed dialog border: title and close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    windows::Register(this);

    // All on white, the "Close" button included, whatever the desktop's
    // colours: a whole palette made for white (dark text, outlines and
    // disabled greys to match), so that no dark theme's light text ends up
    // on the white.
    setPalette(QPalette(QColor(Qt::white), QColor(Qt::white)));
    setAutoFillBackground(true);

    ui_->lblKelvanor->setText(company::kName);
    ui_->Label1->setText(company::kStreet);
    ui_->Label2->setText(company::kPostalCodeCity);
    ui_->Label3->setText(company::kCountry);
    ui_->Label4->setText(QString("Tel. ") + company::kTelephone);
    ui_->Label5->setText(QString("Fax ") + company::kFax);
    ui_->Label6->setText(QString("Email    ") + company::kEmail);
    ui_->Label7->setText(company::kToolName);
    ui_->Label8->setText(company::kVersionLine);
    ui_->Image1->setAccessibleName(QString(company::kName) + " logo");
    connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

DlgAboutKelvanor::~DlgAboutKelvanor() = default;

}  // namespace lnc

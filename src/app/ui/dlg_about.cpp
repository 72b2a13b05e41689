#include "app/ui/dlg_about.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "app/company.h"
#include "app/ui/layout_util.h"
#include "app/ui/picture.h"
#include "app/ui/window_registry.h"

namespace lnc {
namespace {

// Client area: 6270 x 3000 twips.
constexpr int kClientWidthTwips = 6270;
constexpr int kClientHeightTwips = 3000;

constexpr const char* kCaption = "About Kelvanor NV";
constexpr const char* kWordMark = ":/resources/logo_wordmark.svg";

// The logo's box (4500 x 1350 twips at 120, 120) reaches into the first line of
// text below it (the company name at 1200 twips). The word-mark is therefore
// drawn in the part of the box above that line, at its left edge, so that
// the name is never printed over the logo.
constexpr int kLogoBoxTop = 120;
constexpr int kFirstTextLineTop = 1200;

class WordMark : public QWidget {
public:
    WordMark(QWidget* parent) : QWidget(parent) {}

    // Where the logo is drawn, in the widget's coordinates; empty when the
    // drawing module or the artwork cannot be read.
    QRect drawnRect() const {
        QSize size = ui::SvgSize(kWordMark).toSize();
        if (size.isEmpty()) return {};
        size.scale(QSize(width(), std::min(height(), ui::Px(kFirstTextLineTop) - ui::Px(kLogoBoxTop))),
                   Qt::KeepAspectRatio);
        return {QPoint(0, 0), size};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QRect box = drawnRect();
        if (box.isEmpty()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ui::RenderSvg(kWordMark, painter, box);
    }
};

struct LabelInfo {
    const char* name;
    QString text;
    bool bold;
    int left, top, width, height;  // twips
};

}  // namespace

DlgAboutKelvanor::DlgAboutKelvanor(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgAboutKelvanor");
    setWindowTitle(kCaption);
    // A fixed dialog border: title and close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::Px(kClientWidthTwips), ui::Px(kClientHeightTwips));
    setModal(true);
    windows::Register(this);

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // Tab order: Close, then the labels, then the logo.
    auto* close = new QPushButton("Close", this);
    close->setObjectName("OKButton");
    close->setGeometry(ui::Twips(4920, 120, 1215, 375));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    const LabelInfo labels[] = {
        {"lblKelvanor", company::kName, true, 360, 1200, 2295, 255},
        {"Label1", company::kStreet, false, 360, 2160, 1935, 255},
        {"Label2", company::kPostalCodeCity, false, 360, 2400, 1935, 255},
        {"Label3", company::kCountry, false, 360, 2640, 2175, 255},
        {"Label4", QString("Tel. ") + company::kTelephone, false, 2520, 2160, 2535, 255},
        {"Label5", QString("Fax ") + company::kFax, false, 2520, 2400, 2775, 255},
        {"Label6", QString("Email    ") + company::kEmail, false, 2520, 2640, 2655, 255},
        {"Label7", company::kToolName, true, 360, 1440, 2415, 375},
        {"Label8", company::kVersionLine, false, 360, 1680, 1095, 255},
    };
    for (const LabelInfo& info : labels) {
        auto* label = new QLabel(info.text, this);
        label->setObjectName(info.name);
        label->setGeometry(ui::Twips(info.left, info.top, info.width, info.height));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (info.bold) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
    }

    auto* logo = new WordMark(this);
    logo->setObjectName("Image1");
    logo->setGeometry(ui::Twips(kLogoBoxTop, kLogoBoxTop, 4500, 1350));
    logo->setAccessibleName(QString(company::kName) + " logo");
    logo->lower();  // beneath the labels whose boxes it shares
}

}  // namespace lnc

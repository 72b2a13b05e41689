#include "wizard/ui/frm_main.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "app/company.h"
#include "app/ui/dlg_about.h"
#include "app/ui/layout_util.h"
#include "app/ui/picture.h"
#include "app/ui/window_registry.h"
#include "calc/driver.h"
#include "calc/results_currency.h"
#include "product/ui/dlg_add_product.h"

namespace lnc {

using ui::AddLabel;
using ui::Picture;

namespace {

// Height of the tab headers: positions on a page are given from the top of
// the tab control, the page itself starts below the headers.
constexpr int kTabHeaderPx = 22;

// Positions on a page (pixels from the page's top-left).
constexpr int kNavTop = 392 - kTabHeaderPx;
constexpr int kPrevLeft = 440;
constexpr int kNextLeft = 480;
constexpr int kEmblemLeft = 528;
constexpr int kEmblemTop = 40 - kTabHeaderPx;
constexpr int kEmblemSize = 70;
constexpr int kFieldHeight = 20;

const char* const kPageCaptions[kPageCount] = {"Customer", " Product", "Dimensions", " Production", " Belt Load",
                                               "Installation Properties"};

struct ShapeInfo {
    Shape shape;
    const char* name;
    const char* caption;
    const char* picture;
    const char* resource;
};
const ShapeInfo kShapes[6] = {
    {Shape::HalveBol, "rbHalveBol", "Semi-Sphere", "imgHalveBol", ":/resources/shape_halvebol.svg"},
    {Shape::Bol, "rbBol", "Sphere", "imgBol", ":/resources/shape_bol.svg"},
    {Shape::Plat, "rbPlat", "Flat", "imgPlat", ":/resources/shape_plat.svg"},
    {Shape::Filet, "rbFilet", "Natural shape", "imgFilet", ":/resources/shape_filet.svg"},
    {Shape::Bakje, "rbBakje", "Tray", "imgBakje", ":/resources/shape_bakje.svg"},
    {Shape::Driehoek, "rbDriehoek", "Triangle", "imgDriehoek", ":/resources/shape_driehoek.svg"},
};

struct BeltLoadInfo {
    BeltLoad load;
    const char* name;
    const char* caption;
    const char* picture;
    const char* resource;
    int column, row;  // two columns of three: left 30, 50, 70; right 40, 60, +90
};
const BeltLoadInfo kBeltLoads[6] = {
    {BeltLoad::P30, "rb30", "30%", "img30", ":/resources/beltload_30.svg", 0, 0},
    {BeltLoad::P40, "rb40", "40%", "img40", ":/resources/beltload_40.svg", 1, 0},
    {BeltLoad::P50, "rb50", "50%", "img50", ":/resources/beltload_50.svg", 0, 1},
    {BeltLoad::P60, "rb60", "60%", "img60", ":/resources/beltload_60.svg", 1, 1},
    {BeltLoad::P70, "rb70", "70%", "img70", ":/resources/beltload_70.svg", 0, 2},
    {BeltLoad::P95, "rb95", "+90%", "img95", ":/resources/beltload_95.svg", 1, 2},
};

// A number field's name for screen readers carries its unit, which sighted
// users read from the label beside the field: "Pressure set point (bar)".
QString WithUnit(const QString& name, const QString& unit) {
    return unit.isEmpty() ? name : QString("%1 (%2)").arg(name, unit);
}

// Category and product names are often longer than their cells: show their
// beginning, where a name is told apart, and the whole text as tooltip. While
// the user types, the cell follows the cursor as usual; once they leave it,
// it shows the beginning again. A text the program writes (SyncFromModel)
// starts at its beginning too.
void ShowStartOfLongText(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        edit->setToolTip(text.trimmed().isEmpty() ? QString() : text);
    });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
        if (!edit->hasFocus()) edit->setCursorPosition(0);
    });
}

bool IsIngredientName(Field f) { return f >= Field::dfsCat1 && f <= Field::dfsProd5; }

QIcon markerIcon(bool complete) {
    return ui::SvgIcon(complete ? ":/resources/tab_complete.svg" : ":/resources/tab_incomplete.svg");
}

}  // namespace

FrmMain::FrmMain(QWidget* parent, Contents contents) : QWidget(parent) {
    setObjectName("frmMain");
    setWindowTitle(company::kProgramTitle);
    setWindowIcon(ui::SvgIcon(":/resources/app_icon.svg"));
    resize(ui::Px(9375), ui::Px(6570));
    windows::Register(this);

    wizard_.showNumericMessage = [this] {
        QMessageBox box(QMessageBox::Critical, company::kProgramTitle, kEnterNumericValue, QMessageBox::Ok, this);
        box.setObjectName("msgEnterNumericValue");
        box.exec();
    };
    wizard_.Load();
    wizard_.TakeWritten();
    if (contents == Contents::Now) EnsureContents();
}

void FrmMain::EnsureContents() {
    if (SSTab1_) return;
    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName("SSTab1");
    SSTab1_->setGeometry(ui::Twips(120, 120, 9165, 6375));
    SSTab1_->setIconSize(QSize(17, 16));
    SSTab1_->setUsesScrollButtons(false);

    // Building the controls fires their change signals; none of them is a user's change.
    syncing_ = true;
    for (int p = 0; p < kPageCount; ++p) {
        auto* page = new QWidget;
        page->setObjectName(QString("page%1").arg(p));
        SSTab1_->addTab(page, kPageCaptions[p]);
        switch (p) {
            case kPageCustomer: buildPageCustomer(page); break;
            case kPageProduct: buildPageProduct(page); break;
            case kPageDimensions: buildPageDimensions(page); break;
            case kPageProduction: buildPageProduction(page); break;
            case kPageBeltLoad: buildPageBeltLoad(page); break;
            default: buildPageInstallation(page); break;
        }
    }

    pbBereken_ = new QPushButton("Calculate", this);
    pbBereken_->setObjectName("pbBereken");
    pbBereken_->setGeometry(ui::Twips(2400, 6000, 2175, 375));
    pbBereken_->raise();
    connect(pbBereken_, &QPushButton::clicked, this, &FrmMain::Calculate);

    // Hidden controls: the two marker pictures and the four calculation choices.
    for (auto [name, complete] : {std::pair{"imgTrue", true}, std::pair{"imgFalse", false}}) {
        auto* img = new QLabel(this);
        img->setObjectName(name);
        img->setPixmap(markerIcon(complete).pixmap(17, 16));
        img->hide();
    }
    const char* choiceNames[4] = {"cbVerblijftijd", "cbStikstofVerbruik", "cbDrukval", "cbWarmteInlek"};
    for (int i = 0; i < 4; ++i) {
        choiceBoxes_[static_cast<std::size_t>(i)] = new QCheckBox(this);
        choiceBoxes_[static_cast<std::size_t>(i)]->setObjectName(choiceNames[i]);
        choiceBoxes_[static_cast<std::size_t>(i)]->hide();
    }

    // Load steps: lists, defaults, hidden pages, reset of the shape pictures,
    // vessel and insulation defaults, markers, crystallisation hidden, Calculate off.
    for (auto item : kVerpakkingItems) cmbVerpakking_->addItem(QString::fromUtf8(item.data(), int(item.size())));
    cmbVerpakking_->setCurrentIndex(-1);
    syncing_ = false;
    SSTab1_->setCurrentIndex(kPageCustomer);
    SyncFromModel();

    // Tab order follows the layout: page by page, then Calculate.
    setTabOrder(SSTab1_, pbBereken_);

    // Any change of an input may leave the results out of date: the results
    // window asks the core again after the change has been handled above.
    const auto inputChanged = [this] {
        if (frmResults_) frmResults_->SyncFromSheet();
    };
    for (auto* edit : findChildren<QLineEdit*>()) connect(edit, &QLineEdit::textChanged, this, inputChanged);
    for (auto* list : findChildren<QComboBox*>()) connect(list, &QComboBox::currentIndexChanged, this, inputChanged);
    for (auto* option : findChildren<QAbstractButton*>())
        if (option->isCheckable()) connect(option, &QAbstractButton::toggled, this, inputChanged);

    // The window opens on "Customer" with the cursor in its first field.
    field(Field::dfsNaam)->setFocus(Qt::OtherFocusReason);
}

FrmMain::~FrmMain() = default;

// ---------------------------------------------------------------------------
// Pages

QLineEdit* FrmMain::addField(QWidget* parent, Field f, int left, int top, int width, bool readOnly) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(FieldName(f).data(), int(FieldName(f).size())));
    edit->setGeometry(left, top, width, kFieldHeight);
    edit->setReadOnly(readOnly);
    if (readOnly) edit->setFocusPolicy(Qt::NoFocus);
    fields_[static_cast<std::size_t>(f)] = edit;
    connect(edit, &QLineEdit::textChanged, this, [this, f](const QString& text) { onFieldEdited(f, text); });
    return edit;
}

void FrmMain::addEmblem(QWidget* page, const char* name) {
    auto* emblem = new Picture(":/resources/emblem.svg", page);
    emblem->setObjectName(name);
    emblem->setGeometry(kEmblemLeft, kEmblemTop, kEmblemSize, kEmblemSize);
    emblem->setCursor(Qt::PointingHandCursor);
    emblem->setFocusPolicy(Qt::TabFocus);
    emblem->setToolTip("About Kelvanor");
    emblem->setAccessibleName("About Kelvanor");
    connect(emblem, &Picture::clicked, this, &FrmMain::openAbout);
}

void FrmMain::addNavigation(QWidget* page, int pageIndex, const char* prevName, const char* nextName) {
    if (prevName) {
        auto* prev = new QPushButton("<<", page);
        prev->setObjectName(prevName);
        prev->setAccessibleName("Previous page");
        prev->setGeometry(kPrevLeft, kNavTop, 41, 25);
        connect(prev, &QPushButton::clicked, this, [this, pageIndex] { goTo(wizard_.PreviousPage(pageIndex)); });
    }
    if (nextName) {
        auto* next = new QPushButton(">>", page);
        next->setObjectName(nextName);
        next->setAccessibleName("Next page");
        next->setGeometry(kNextLeft, kNavTop, 41, 25);
        connect(next, &QPushButton::clicked, this, [this, pageIndex] { goTo(wizard_.NextPage(pageIndex)); });
        if (pageIndex == kPageProduction) pbNext4_ = next;
    }
}

void FrmMain::buildPageCustomer(QWidget* page) {
    auto* group = new QGroupBox("Data of Customer", page);
    group->setObjectName("frameCustomer");
    group->setGeometry(16, 16, 480, 180);
    const std::pair<Field, const char*> rows[] = {{Field::dfsNaam, "Name"},
                                                  {Field::dfsAdres, "Address"},
                                                  {Field::dfsPostCode, "Zip Code"},
                                                  {Field::dfsGemeente, "City"},
                                                  {Field::dfsLand, "Country"}};
    int top = 28;
    for (auto [f, label] : rows) {
        QLineEdit* edit = addField(group, f, 110, top, 340);
        AddLabel(group, QString("lbl") + QString::fromLatin1(FieldName(f).substr(3).data(), int(FieldName(f).size() - 3)), label, QRect(16, top, 90, kFieldHeight), edit);
        top += 28;
    }
    addEmblem(page, "Image4");
    addNavigation(page, kPageCustomer, nullptr, "pbNext1");
}

void FrmMain::buildPageProduct(QWidget* page) {
    auto* group = new QGroupBox("Product", page);
    group->setObjectName("frameProduct");
    group->setGeometry(6, 2, 516, 190);

    // Columns of the ingredient table: heading, unit, left, width.
    struct Column {
        RowColumn column;
        const char* heading;
        const char* unit;
        int left, width;
    };
    const Column columns[] = {
        {RowColumn::Cat, "Category", "", 32, 74},   {RowColumn::Prod, "Product", "", 108, 110},
        {RowColumn::Vries, "Freez.", "°C", 220, 45}, {RowColumn::SHA, "SH.A", "kJ / kg", 267, 45},
        {RowColumn::SHB, "SH.B", "kJ / kg", 314, 45}, {RowColumn::Latent, "Latent", "kJ / kg", 361, 45},
        {RowColumn::Dens, "Dens", "", 408, 45},      {RowColumn::Factor, "Sum", "%", 455, 45},
    };
    for (const Column& c : columns) {
        auto* heading = new QLabel(c.heading, group);
        heading->setGeometry(c.left, 16, c.width, 14);
        auto* unit = new QLabel(c.unit, group);
        unit->setGeometry(c.left, 30, c.width, 14);
        unit->setObjectName(QString("lblUnit%1").arg(int(c.column)));
    }
    for (int row = 1; row <= kIngredientRows; ++row) {
        const int top = 46 + (row - 1) * 28;
        auto* add = new QPushButton("??", group);
        add->setObjectName(QString("pbAdd%1").arg(row));
        add->setToolTip("Add Product");
        add->setAccessibleName(QString("Add Product to row %1").arg(row));
        add->setGeometry(6, top - 1, 24, 22);
        connect(add, &QPushButton::clicked, this, [this, row] { onAddProduct(row); });
        for (const Column& c : columns) {
            QLineEdit* edit = addField(group, RowField(c.column, row), c.left, top, c.width);
            edit->setAccessibleName(WithUnit(QString("%1, row %2").arg(c.heading).arg(row), c.unit));
            if (c.column == RowColumn::Cat || c.column == RowColumn::Prod) ShowStartOfLongText(edit);
        }
    }

    auto* averages = new QGroupBox("Average Values", page);
    averages->setObjectName("frameAverage");
    averages->setGeometry(6, 196, 300, 160);
    const std::tuple<Field, const char*, const char*> avgRows[] = {
        {Field::dfnFactor_Sum, "Sum", "(must be 100 !!)"},
        {Field::dfnVriespunt_Avg, "Freezing Point", "°C"},
        {Field::dfnSHA_Avg, "Specific Heat Above", "kJ / kg"},
        {Field::dfnSHB_Avg, "Specific Heat Below", "kJ / kg"},
        {Field::dfnLatent_Avg, "Latent Heat", "kJ / kg"},
        {Field::dfnDensiteit_Avg, "Density", ""},
    };
    int top = 20;
    for (auto [f, label, unit] : avgRows) {
        QLineEdit* edit = addField(averages, f, 130, top, 60, true);
        edit->setAccessibleName(WithUnit(label, f == Field::dfnFactor_Sum ? "%" : unit));
        AddLabel(averages, {}, label, QRect(10, top, 118, kFieldHeight), edit);
        auto* unitLabel = new QLabel(unit, averages);
        unitLabel->setGeometry(196, top, 100, kFieldHeight);
        top += 23;
    }

    auto* temperature = new QGroupBox("Temperature", page);
    temperature->setObjectName("frameTemperature");
    temperature->setGeometry(312, 196, 288, 142);
    QLineEdit* in = addField(temperature, Field::dfnTempIn, 150, 20, 60);
    in->setAccessibleName(WithUnit("Temperature at Inlet", "°C"));
    AddLabel(temperature, "lblTempIn", "Temperature at Inlet", QRect(10, 20, 138, kFieldHeight), in);
    AddLabel(temperature, {}, "°C", QRect(216, 20, 30, kFieldHeight));
    QLineEdit* out = addField(temperature, Field::dfnTempOut, 150, 46, 60);
    out->setAccessibleName(WithUnit("Temperature at Outlet", "°C"));
    AddLabel(temperature, "lblTempOut", "Temperature at Outlet", QRect(10, 46, 138, kFieldHeight), out);
    AddLabel(temperature, {}, "°C", QRect(216, 46, 30, kFieldHeight));
    QLineEdit* crystal = addField(temperature, Field::dfnCrystal, 150, 72, 60);
    crystal->setAccessibleName(WithUnit("Crystalization", "%"));
    lblCrystalization_ = AddLabel(temperature, "lblCrystalization", "Crystalization", QRect(10, 72, 138, kFieldHeight),
                                  crystal);
    lblCrystalPerc_ = AddLabel(temperature, "lblCrystalPerc", "%", QRect(216, 72, 30, kFieldHeight));
    lblCheckTemp_ = new QLabel("Temperature at Inlet > Temperature at Outlet !!", temperature);
    lblCheckTemp_->setObjectName("lblCheckTemp");
    lblCheckTemp_->setGeometry(10, 98, 272, 36);
    lblCheckTemp_->setWordWrap(true);
    QFont bold = lblCheckTemp_->font();
    bold.setBold(true);
    lblCheckTemp_->setFont(bold);
    QPalette red = lblCheckTemp_->palette();
    red.setColor(QPalette::WindowText, ui::kOutOfRange);
    lblCheckTemp_->setPalette(red);

    addEmblem(page, "Image1");
    addNavigation(page, kPageProduct, "pbPrev2", "pbNext2");
}

void FrmMain::buildPageDimensions(QWidget* page) {
    auto* group = new QGroupBox("Shape", page);
    group->setObjectName("frameShape");
    group->setGeometry(6, 2, 516, 364);
    auto* shapes = new QButtonGroup(group);
    for (int i = 0; i < 6; ++i) {
        const ShapeInfo& info = kShapes[i];
        auto* option = new QRadioButton(info.caption, group);
        option->setObjectName(info.name);
        option->setGeometry(12, 30 + i * 40, 110, 24);
        shapes->addButton(option);
        shapeOptions_[static_cast<std::size_t>(i)] = option;
        connect(option, &QRadioButton::toggled, this, [this, shape = info.shape](bool on) {
            if (on && !syncing_) {
                wizard_.ClickShape(shape);
                SyncFromModel();
            }
        });
        auto* picture = new Picture(info.resource, group);
        picture->setObjectName(info.picture);
        picture->setGeometry(256, 28, 120, 120);
        picture->setAccessibleName(QString("%1: height H, length L%2").arg(info.caption, info.shape == Shape::Bol ? "" : ", width A"));
        shapePictures_[static_cast<std::size_t>(i)] = picture;
    }
    auto* icons = new Picture(":/resources/shape_icons.svg", group);
    icons->setObjectName("Image2");
    icons->setGeometry(128, 22, 40, 240);
    icons->setAccessibleName("Shapes");

    frameDimensions_ = new QGroupBox("Dimensions", group);
    frameDimensions_->setObjectName("frameDimensions");
    frameDimensions_->setGeometry(200, 160, 300, 136);
    QLineEdit* h = addField(frameDimensions_, Field::dfnH, 110, 22, 60);
    h->setAccessibleName(WithUnit("Height H", "cm"));
    AddLabel(frameDimensions_, "lblH", "H = ", QRect(12, 22, 96, kFieldHeight), h)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(frameDimensions_, "lblmmH", "cm", QRect(176, 22, 40, kFieldHeight));
    QLineEdit* l = addField(frameDimensions_, Field::dfnL, 110, 48, 60);
    l->setAccessibleName(WithUnit("Length L", "cm"));
    AddLabel(frameDimensions_, "lblL", "L = ", QRect(12, 48, 96, kFieldHeight), l)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(frameDimensions_, "lblmmL", "cm", QRect(176, 48, 40, kFieldHeight));
    QLineEdit* a = addField(frameDimensions_, Field::dfnA, 110, 74, 60);
    a->setAccessibleName(WithUnit("Width A", "cm"));
    lblA_ = AddLabel(frameDimensions_, "lblA", "A = ", QRect(12, 74, 96, kFieldHeight), a);
    lblA_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblmmA_ = AddLabel(frameDimensions_, "lblmmA", "cm", QRect(176, 74, 40, kFieldHeight));
    QLineEdit* w = addField(frameDimensions_, Field::dfnWeight, 110, 100, 60);
    w->setAccessibleName(WithUnit("Weight / piece", "gram"));
    AddLabel(frameDimensions_, "lblWeight", "Weight / piece", QRect(12, 100, 96, kFieldHeight), w)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(frameDimensions_, "lblGram", "gram", QRect(176, 100, 40, kFieldHeight));

    addEmblem(page, "Image5");
    addNavigation(page, kPageDimensions, "pbPrev3", "pbNext3");
}

void FrmMain::buildPageProduction(QWidget* page) {
    auto* capacity = new QGroupBox("Capacity", page);
    capacity->setObjectName("frameCapacity");
    capacity->setGeometry(6, 2, 516, 164);
    cmbWerkwijze_ = new QComboBox(capacity);
    cmbWerkwijze_->setObjectName("cmbWerkwijze");
    cmbWerkwijze_->setGeometry(250, 22, 250, 22);
    for (auto item : kWerkwijzeItems) cmbWerkwijze_->addItem(QString::fromUtf8(item.data(), int(item.size())));
    cmbWerkwijze_->setCurrentIndex(-1);
    AddLabel(capacity, "lblWerkwijze", "Type of production", QRect(12, 22, 236, kFieldHeight), cmbWerkwijze_);
    connect(cmbWerkwijze_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (syncing_) return;
        wizard_.ClickWerkwijze(index);
        SyncFromModel();
    });
    const std::tuple<Field, const char*, const char*> rows[] = {
        {Field::dfnProdCapacteit, "Production capacity", "kg / hour"},
        {Field::dfnUurPerDag, "Working hours per day", "hours"},
        {Field::dfnDagenPerJaar, "Working days per year", "days"},
        {Field::dfnPauzesPerDag, "Number of breaks per day during production", "breaks"},
    };
    int top = 52;
    for (auto [f, label, unit] : rows) {
        QLineEdit* edit = addField(capacity, f, 250, top, 70);
        edit->setAccessibleName(WithUnit(label, unit));
        AddLabel(capacity, {}, label, QRect(12, top, 236, kFieldHeight), edit);
        AddLabel(capacity, {}, unit, QRect(326, top, 80, kFieldHeight));
        top += 26;
    }

    auto* packaging = new QGroupBox("Packaging", page);
    packaging->setObjectName("framePackaging");
    packaging->setGeometry(6, 172, 516, 58);
    cmbVerpakking_ = new QComboBox(packaging);
    cmbVerpakking_->setObjectName("cmbVerpakking");
    cmbVerpakking_->setGeometry(110, 22, 300, 22);
    AddLabel(packaging, "lblVerpakking", "Packaging", QRect(12, 22, 96, kFieldHeight), cmbVerpakking_);
    connect(cmbVerpakking_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (syncing_) return;
        wizard_.ClickVerpakking(index);
        SyncFromModel();
    });

    addEmblem(page, "Image6");
    addNavigation(page, kPageProduction, "pbPrev4", "pbNext4");
}

void FrmMain::buildPageBeltLoad(QWidget* page) {
    auto* group = new QGroupBox("Belt Load", page);
    group->setObjectName("frameBeltLoad");
    group->setGeometry(6, 2, 516, 214);
    auto* loads = new QButtonGroup(group);
    for (int i = 0; i < 6; ++i) {
        const BeltLoadInfo& info = kBeltLoads[i];
        const int left = 16 + info.column * 250;
        const int top = 28 + info.row * 60;
        auto* option = new QRadioButton(info.caption, group);
        option->setObjectName(info.name);
        option->setGeometry(left, top + 12, 64, 24);
        loads->addButton(option);
        beltLoadOptions_[static_cast<std::size_t>(i)] = option;
        connect(option, &QRadioButton::toggled, this, [this, load = info.load](bool on) {
            if (on && !syncing_) {
                wizard_.ClickBeltLoad(load);
                SyncFromModel();
            }
        });
        auto* picture = new Picture(info.resource, group);
        picture->setObjectName(info.picture);
        picture->setGeometry(left + 70, top, 96, 48);
        picture->setAccessibleName(QString("Products covering %1 of the belt").arg(info.caption));
    }

    cmbBeltWidth_ = new QComboBox(page);
    cmbBeltWidth_->setObjectName("cmbBeltWidth");
    cmbBeltWidth_->setGeometry(110, 230, 70, 22);
    for (auto item : kBeltWidthItems) cmbBeltWidth_->addItem(QString::fromUtf8(item.data(), int(item.size())));
    AddLabel(page, "lblBeltWidth", "Belt Width", QRect(16, 230, 92, kFieldHeight), cmbBeltWidth_);
    AddLabel(page, "lblBeltWidthCm", " cm", QRect(184, 230, 40, kFieldHeight));
    connect(cmbBeltWidth_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (syncing_) return;
        wizard_.SelectBeltWidth(index);
    });

    addEmblem(page, "Image7");
    addNavigation(page, kPageBeltLoad, "pbPrev5", "pbNext5");
}

void FrmMain::buildPageInstallation(QWidget* page) {
    auto* vessel = new QGroupBox("Vessel Parameters", page);
    vessel->setObjectName("frameVessel");
    vessel->setGeometry(6, 2, 516, 170);
    QLineEdit* pressure = addField(vessel, Field::dfnPressure, 130, 22, 60);
    pressure->setAccessibleName(WithUnit("Pressure set point", "bar"));
    AddLabel(vessel, "lblPressure", "Pressure set point", QRect(12, 22, 116, kFieldHeight), pressure);
    AddLabel(vessel, "lblBar", "bar (1-10bar)", QRect(196, 22, 90, kFieldHeight));
    QLineEdit* volume = addField(vessel, Field::dfnVolume, 130, 48, 60);
    volume->setAccessibleName(WithUnit("Volume", "litre"));
    AddLabel(vessel, "lblVolume", "Volume", QRect(12, 48, 116, kFieldHeight), volume);
    AddLabel(vessel, "lblLitre", "litre", QRect(196, 48, 90, kFieldHeight));
    QLineEdit* flow = addField(vessel, Field::dfnFlowrate, 130, 74, 60);
    flow->setAccessibleName(WithUnit("Nitrogen Flowrate", "kg / h"));
    lblFlowrate_ = AddLabel(vessel, "lblFlowrate", "Nitrogen Flowrate", QRect(12, 74, 116, kFieldHeight), flow);
    lblkgperh_ = AddLabel(vessel, "lblkgperh", "kg / h", QRect(196, 74, 90, kFieldHeight));

    auto* position = new QGroupBox("Position", vessel);
    position->setObjectName("framePosition");
    position->setGeometry(290, 14, 210, 146);
    rbVertical_ = new QRadioButton("Vertical", position);
    rbVertical_->setObjectName("rbVertical");
    rbVertical_->setGeometry(10, 20, 90, 22);
    rbHorizontal_ = new QRadioButton("Horizontal", position);
    rbHorizontal_->setObjectName("rbHorizontal");
    rbHorizontal_->setGeometry(106, 20, 100, 22);
    auto* imgVertical = new Picture(":/resources/vessel_vertical.svg", position);
    imgVertical->setObjectName("imgVertical");
    imgVertical->setGeometry(14, 46, 80, 94);
    imgVertical->setAccessibleName("Vertical vessel");
    auto* imgHorizontal = new Picture(":/resources/vessel_horizontal.svg", position);
    imgHorizontal->setObjectName("imgHorizontal");
    imgHorizontal->setGeometry(106, 60, 96, 60);
    imgHorizontal->setAccessibleName("Horizontal vessel");
    for (auto [option, vertical] : {std::pair{rbVertical_, true}, std::pair{rbHorizontal_, false}}) {
        connect(option, &QRadioButton::toggled, this, [this, v = vertical](bool on) {
            if (on && !syncing_) {
                wizard_.ClickVesselPosition(v);
                SyncFromModel();
            }
        });
    }

    auto* piping = new QGroupBox("Piping", page);
    piping->setObjectName("framePiping");
    piping->setGeometry(6, 176, 516, 164);
    const std::tuple<Field, const char*, const char*> rows[] = {
        {Field::dfnDiameter, "Inner Diameter", "mm"},
        {Field::dfnLength, "Total length", "m"},
        {Field::dfnBocht90, "Elbow", "elbows"},
        {Field::dfnBochtT, "T-Junction", "junctions"},
    };
    int top = 22;
    for (auto [f, label, unit] : rows) {
        QLineEdit* edit = addField(piping, f, 130, top, 60);
        edit->setAccessibleName(WithUnit(label, unit));
        AddLabel(piping, {}, label, QRect(12, top, 116, kFieldHeight), edit);
        AddLabel(piping, {}, unit, QRect(196, top, 80, kFieldHeight));
        top += 26;
    }
    auto* insulation = new QGroupBox("Type of insulation", piping);
    insulation->setObjectName("frameInsulation");
    insulation->setGeometry(290, 14, 216, 76);
    rbPURCu_ = new QRadioButton("PUR", insulation);
    rbPURCu_->setObjectName("rbPURCu");
    rbPURCu_->setGeometry(10, 20, 200, 22);
    rbSIVL_ = new QRadioButton("Super Insulated Vacuum Line (SIVL)", insulation);
    rbSIVL_->setObjectName("rbSIVL");
    rbSIVL_->setGeometry(10, 46, 204, 22);
    for (auto [option, pur] : {std::pair{rbPURCu_, true}, std::pair{rbSIVL_, false}}) {
        connect(option, &QRadioButton::toggled, this, [this, p = pur](bool on) {
            if (on && !syncing_) {
                wizard_.ClickInsulation(p);
                SyncFromModel();
            }
        });
    }

    addEmblem(page, "Image8");
    addNavigation(page, kPageInstallation, "pbPrev6", nullptr);
}

// ---------------------------------------------------------------------------
// Model <-> controls

void FrmMain::onFieldEdited(Field f, const QString& text) {
    if (syncing_) return;
    wizard_.SetText(f, text.toStdString());
    SyncFromModel();
}

void FrmMain::WriteField(Field f, const QString& text) {
    wizard_.SetText(f, text.toStdString());
    SyncFromModel();
}

QString FrmMain::FieldTextOf(Field f) const { return QString::fromStdString(FieldText(wizard_.in, f)); }

void FrmMain::SyncFromModel() {
    EnsureContents();
    const bool wasSyncing = syncing_;
    syncing_ = true;
    const ProjectInputs& in = wizard_.in;
    const WizardView& view = wizard_.view;

    for (Field f : wizard_.TakeWritten()) {
        QLineEdit* edit = fields_[static_cast<std::size_t>(f)];
        const QString text = QString::fromStdString(FieldText(in, f));
        if (edit && edit->text() != text) {
            edit->setText(text);
            // A long ingredient name shows its beginning (the cursor would leave it at its end).
            if (IsIngredientName(f) && !edit->hasFocus()) edit->setCursorPosition(0);
        }
    }

    ui::SetRed(field(Field::dfnPressure), view.dfnPressureRed);
    ui::SetRed(field(Field::dfnTempIn), view.dfnTempInRed);
    ui::SetRed(field(Field::dfnTempOut), view.dfnTempOutRed);
    ui::SetRed(field(Field::dfnFactor_Sum), view.dfnFactor_SumRed);
    for (Field f : {Field::dfnPressure, Field::dfnTempIn, Field::dfnTempOut, Field::dfnFactor_Sum}) {
        const QString tip = QString::fromStdString(wizard_.FieldToolTip(f));
        if (field(f)->toolTip() != tip) field(f)->setToolTip(tip);
    }

    lblCheckTemp_->setVisible(view.lblCheckTempVisible);
    for (QWidget* w : {static_cast<QWidget*>(lblCrystalization_), static_cast<QWidget*>(field(Field::dfnCrystal)),
                       static_cast<QWidget*>(lblCrystalPerc_)})
        w->setVisible(in.dfnCrystal.Visible);
    frameDimensions_->setVisible(view.frameDimensionsVisible);
    for (QWidget* w : {static_cast<QWidget*>(lblA_), static_cast<QWidget*>(field(Field::dfnA)),
                       static_cast<QWidget*>(lblmmA_)})
        w->setVisible(in.dfnA.Visible);
    for (int i = 0; i < 6; ++i) {
        shapePictures_[static_cast<std::size_t>(i)]->setVisible(view.shapePicture == kShapes[i].shape);
        shapeOptions_[static_cast<std::size_t>(i)]->setChecked(SelectedShape(in) == kShapes[i].shape);
        beltLoadOptions_[static_cast<std::size_t>(i)]->setChecked(SelectedBeltLoad(in) == kBeltLoads[i].load);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblFlowrate_), static_cast<QWidget*>(field(Field::dfnFlowrate)),
                       static_cast<QWidget*>(lblkgperh_)})
        w->setVisible(in.dfnFlowrate.Visible);
    rbVertical_->setChecked(in.rbVertical);
    rbHorizontal_->setChecked(in.rbHorizontal);
    rbPURCu_->setChecked(in.rbPURCu);
    rbSIVL_->setChecked(in.rbSIVL);
    if (cmbWerkwijze_->currentIndex() != in.cmbWerkwijze.index) cmbWerkwijze_->setCurrentIndex(in.cmbWerkwijze.index);
    if (cmbVerpakking_->currentIndex() != in.cmbVerpakking.index) cmbVerpakking_->setCurrentIndex(in.cmbVerpakking.index);
    if (cmbBeltWidth_->currentIndex() != in.cmbBeltWidth.index) cmbBeltWidth_->setCurrentIndex(in.cmbBeltWidth.index);
    pbNext4_->setVisible(view.pbNext4Visible);

    const int choices[4] = {in.cbVerblijftijd, in.cbStikstofVerbruik, in.cbDrukval, in.cbWarmteInlek};
    for (int i = 0; i < 4; ++i) choiceBoxes_[static_cast<std::size_t>(i)]->setChecked(choices[i] != 0);

    syncPageHeaders();
    pbBereken_->setEnabled(view.pbBerekenEnabled);
    pbBereken_->setToolTip(QString::fromStdString(view.pbBerekenToolTip));
    syncing_ = wasSyncing;
}

void FrmMain::syncPageHeaders() {
    const WizardView& view = wizard_.view;
    for (int p = 0; p < kPageCount; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (SSTab1_->isTabVisible(p) != view.pageVisible[i]) SSTab1_->setTabVisible(p, view.pageVisible[i]);
        if (p == kPageCustomer) continue;
        const bool complete = view.pageComplete[i];
        if (SSTab1_->tabBar()->tabData(p) != QVariant(complete)) {
            SSTab1_->setTabIcon(p, markerIcon(complete));
            SSTab1_->tabBar()->setTabData(p, complete);
        }
        // What keeps the page incomplete changes with every field, the marker only with the page.
        const QString tip = QString::fromStdString(wizard_.MarkerToolTip(p));
        if (SSTab1_->tabToolTip(p) != tip) SSTab1_->setTabToolTip(p, tip);
    }
}

// ---------------------------------------------------------------------------
// Commands

void FrmMain::HideTabs() {
    wizard_.HideTabs();
    SyncFromModel();
}

void FrmMain::ShowChosenTabs(bool residence, bool nitrogen, bool pressureDrop, bool heatLeak) {
    wizard_.ShowChosenTabs(residence, nitrogen, pressureDrop, heatLeak);
    SyncFromModel();
}

void FrmMain::SetChoices(bool residence, bool nitrogen, bool pressureDrop, bool heatLeak) {
    ProjectInputs& in = wizard_.in;
    in.cbDrukval = pressureDrop ? 1 : 0;
    in.cbStikstofVerbruik = nitrogen ? 1 : 0;
    in.cbVerblijftijd = residence ? 1 : 0;
    in.cbWarmteInlek = heatLeak ? 1 : 0;
    SyncFromModel();
}

void FrmMain::goTo(int page) {
    if (page < 0 || !SSTab1_->isTabVisible(page)) return;
    SSTab1_->setCurrentIndex(page);
}

void FrmMain::openAbout() {
    DlgAboutKelvanor about(this);
    about.exec();
}

std::vector<std::filesystem::path> FrmMain::productDatabaseCandidates() const {
    if (!databaseCandidates_.empty()) return databaseCandidates_;
    return ProductsFileCandidates(QCoreApplication::applicationDirPath().toStdString(), LNC_DATA_SUBDIR);
}

void FrmMain::setProductDatabaseCandidates(std::vector<std::filesystem::path> candidates) {
    databaseCandidates_ = std::move(candidates);
}

void FrmMain::onAddProduct(int row) {
    wizard_.in.nProduct = static_cast<std::int16_t>(row);
    DlgAddProduct dialog(this);
    if (productDatabase_.bProductsLoaded && !dialog.loadMessage().isEmpty())
        QMessageBox::warning(this, company::kProgramTitle, dialog.loadMessage());
    dialog.exec();
}

void FrmMain::Calculate() {
    if (!frmResults_) {
        frmResults_ = new FrmResults(this);
        frmResults_->PlaceBesideOwner();
        frmResults_->show();
    } else {
        frmResults_->show();
        frmResults_->raise();
        frmResults_->activateWindow();
    }

    // The residence time replaces a dimension that is not a number by "0" in
    // the field itself; the field then reports its change like any other.
    ProjectInputs& in = wizard_.in;
    const std::string before[3] = {in.dfnH, in.dfnA.text, in.dfnL};
    const CalcOutcome outcome = CalculateResults(in, results_, frmResults_->sheet());
    const std::pair<Field, std::string*> dims[3] = {
        {Field::dfnH, &in.dfnH}, {Field::dfnA, &in.dfnA.text}, {Field::dfnL, &in.dfnL}};
    for (int i = 0; i < 3; ++i) {
        if (*dims[i].second == before[i]) continue;
        std::string now = std::move(*dims[i].second);
        *dims[i].second = before[i];
        wizard_.SetText(dims[i].first, std::move(now));
    }
    AdoptCalculatedInputs(frmResults_->sheet(), in);
    SyncFromModel();
    frmResults_->SyncFromSheet();
    if (!outcome.ok) {
        QMessageBox box(QMessageBox::Warning, company::kProgramTitle, QString::fromStdString(outcome.message),
                        QMessageBox::Ok, frmResults_);
        box.setObjectName("msgCalculationStopped");
        box.exec();
    }
}

void FrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        wizard_.Activate();
        if (SSTab1_) SyncFromModel();  // deferred controls take the record's state when they are built
    }
    QWidget::changeEvent(event);
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // Closing the main window closes every other window, newest first.
    windows::CloseAllExcept(this);
    event->accept();
}

}  // namespace lnc

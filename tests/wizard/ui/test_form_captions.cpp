// The main window's form holds the captions the field table holds: every
// field of the table is a control of the form on its page, beside a label
// with the table's caption, named for screen readers as the table says; the
// pages, options and groups carry the captions the messages and the report use.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "common/window_fixture.h"
#include "ground/company.h"
#include "ground/fields.h"

using namespace lnc;
using namespace lnc::test;

namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The label whose buddy the control is.
QLabel* LabelOf(QWidget* window, QWidget* control) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == control) return label;
    return nullptr;
}

}  // namespace

class TestFormCaptions : public QObject {
    Q_OBJECT
private slots:
    void fieldsAsTheTableHasThem_data() {
        QTest::addColumn<int>("field");
        for (const FieldInfo& info : AllFields()) QTest::newRow(info.name.data()) << int(info.field);
    }
    void fieldsAsTheTableHasThem() {
        QFETCH(int, field);
        const FieldInfo& info = Info(static_cast<Field>(field));
        auto w = OpenMain("RNPH");
        auto* edit = w->findChild<QLineEdit*>(Text(info.name));
        QVERIFY(edit);
        QCOMPARE(edit, w->field(info.field));
        QVERIFY(w->tabs()->widget(info.page)->isAncestorOf(edit));
        QCOMPARE(edit->accessibleName(), QString::fromStdString(AccessibleName(info.field)));
        // The caption: the field's label, or for the ingredient rows the heading of its column.
        QLabel* label = LabelOf(w.get(), edit);
        if (IsRowNumber(info.field) || IsIngredientName(info.field)) {
            QVERIFY(!label);
            const QString column = Text(info.name).mid(3).chopped(1);  // "dfnVries3" -> "Vries"
            label = w->findChild<QLabel*>("lblHead" + column);
        }
        QVERIFY(label);
        QCOMPARE(label->text(), Text(info.caption));
    }

    void pagesOptionsAndGroups() {
        auto w = OpenMain("RNPH");
        QCOMPARE(w->windowTitle(), QString(company::kProgramTitle));
        for (int p = 0; p < kPageCount; ++p) QCOMPARE(w->tabs()->tabText(p), Text(PageCaption(p)));

        const auto button = [&w](const char* name) { return Find<QAbstractButton>(w.get(), name)->text(); };
        const std::pair<const char*, Shape> shapes[] = {{"rbHalveBol", Shape::HalveBol}, {"rbBol", Shape::Bol},
                                                        {"rbPlat", Shape::Plat},         {"rbFilet", Shape::Filet},
                                                        {"rbBakje", Shape::Bakje},       {"rbDriehoek", Shape::Driehoek}};
        for (auto [name, shape] : shapes) QCOMPARE(button(name), Text(ShapeCaption(shape)));
        const std::pair<const char*, BeltLoad> loads[] = {{"rb30", BeltLoad::P30}, {"rb40", BeltLoad::P40},
                                                          {"rb50", BeltLoad::P50}, {"rb60", BeltLoad::P60},
                                                          {"rb70", BeltLoad::P70}, {"rb95", BeltLoad::P95}};
        for (auto [name, load] : loads) QCOMPARE(button(name), Text(BeltLoadCaption(load)));
        QCOMPARE(button("rbVertical"), QString(kVerticalCaption));
        QCOMPARE(button("rbHorizontal"), QString(kHorizontalCaption));
        QCOMPARE(button("rbPURCu"), QString(kPurCaption));
        QCOMPARE(button("rbSIVL"), QString(kSivlCaption));

        QCOMPARE(Find<QGroupBox>(w.get(), "frameShape")->title(), QString(kShapeCaption));
        QCOMPARE(Find<QGroupBox>(w.get(), "frameBeltLoad")->title(), QString(kBeltLoadCaption));
        QCOMPARE(Find<QGroupBox>(w.get(), "frameInsulation")->title(), QString(kInsulationCaption));
        QCOMPARE(Find<QLabel>(w.get(), "lblVerpakking")->text(), QString(kPackagingCaption));
    }
};

QTEST_MAIN(TestFormCaptions)
#include "test_form_captions.moc"

// What a screen reader gets (through QAccessible, which AT-SPI reads): the
// terms of use as text, the emblem as a button that opens About, each option
// group under its own caption, page names as read, and the results with
// their units.

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/dlg_intro.h"
#include "app/start_up.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "results/ui/frm_results.h"

using namespace lnc;
using namespace lnc::test;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    if (!a) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return a;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // The terms are a picture on screen and text for a screen reader.
    void termsAreText() {
        auto w = MakeMainWindow();
        DlgIntro intro(w.get());
        intro.show();
        QAccessibleInterface* terms = Accessible(Find<QWidget>(&intro, "imgTerms"));
        const QString text = terms->text(QAccessible::Name) + '\n' + terms->text(QAccessible::Description);
        for (const char* words : {"This software is made available for informational purposes only.",
                                  "without first seeking the advice of a qualified engineer of Kelvanor.",
                                  "disclaims all liability for anything done or not done on the basis of any of its contents."})
            QVERIFY2(text.contains(words), qPrintable(text));
    }

    // The emblem of every page is a button "About Kelvanor" whose press
    // action opens the About box.
    void emblemIsAButton() {
        auto w = OpenMain("RNPH");
        for (const char* name : {"Image4", "Image1", "Image5", "Image6", "Image7", "Image8"}) {
            QAccessibleInterface* emblem = Accessible(Find<QWidget>(w.get(), name));
            QCOMPARE(emblem->role(), QAccessible::Button);
            QCOMPARE(emblem->text(QAccessible::Name), QString("About Kelvanor"));
            QAccessibleActionInterface* actions = emblem->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        QStringList opened;
        ModalAnswerer answerer;
        answerer.onOtherModal = [&opened](QWidget* modal) {
            opened << modal->objectName();
            QMetaObject::invokeMethod(modal, "reject");
        };
        Accessible(Find<QWidget>(w.get(), "Image8"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, QStringList{"dlgAboutKelvanor"});
        // Other pictures are graphics.
        QCOMPARE(Accessible(Find<QWidget>(w.get(), "imgPlat"))->role(), QAccessible::Graphic);
    }

    // An option, or a field, is announced within the group that carries its
    // caption on screen.
    void groupsNamedByTheirCaption_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("group");
        QTest::newRow("vertical") << "rbVertical" << "Position";
        QTest::newRow("horizontal") << "rbHorizontal" << "Position";
        QTest::newRow("PUR") << "rbPURCu" << "Type of insulation";
        QTest::newRow("SIVL") << "rbSIVL" << "Type of insulation";
        QTest::newRow("flat") << "rbPlat" << "Shape";
        QTest::newRow("sphere") << "rbBol" << "Shape";
        QTest::newRow("50 %") << "rb50" << "Belt Load";
        QTest::newRow("height") << "dfnH" << "Dimensions";
        QTest::newRow("pressure") << "dfnPressure" << "Vessel Parameters";
        QTest::newRow("diameter") << "dfnDiameter" << "Piping";
    }
    void groupsNamedByTheirCaption() {
        QFETCH(QString, control);
        QFETCH(QString, group);
        auto w = OpenMain("RNPH");
        QAccessibleInterface* parent = Accessible(Find<QWidget>(w.get(), qPrintable(control)))->parent();
        QVERIFY(parent);
        QCOMPARE(parent->role(), QAccessible::Grouping);
        QCOMPARE(parent->text(QAccessible::Name), group);
    }

    // The page names as read, without the blank some captions start with.
    void pageNamesWithoutBlank() {
        auto w = OpenMain("RNPH");
        Pick(w.get(), "cmbWerkwijze", 0);
        QAccessibleInterface* bar = Accessible(w->tabs()->tabBar());
        QStringList names;
        for (int i = 0; i < bar->childCount(); ++i)
            if (bar->child(i)->role() == QAccessible::PageTab) names << bar->child(i)->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{"Customer", "Product", "Dimensions", "Production", "Belt Load", "Installation Properties"}));
        QCOMPARE(w->tabs()->tabText(1), QString(" Product"));  // on screen as before
    }

    // Every result is read with its unit.
    void resultsCarryTheirUnits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("residence time") << "dfnVerblijfstijd" << "Residence Time (min)";
        QTest::newRow("type") << "dfsType" << "Type of Installation";
        QTest::newRow("surface") << "dfnNeededSurface" << "Needed Surface (m²)";
        QTest::newRow("belt width") << "cmbBeltWidth" << "Belt Width (cm)";
        QTest::newRow("belt length") << "dfnLength" << "Length Conveyor Belt (m)";
        QTest::newRow("consumption") << "dfnNitrogen" << "Nitrogen Consumption (kg LIN / kg Product)";
        QTest::newRow("per hour") << "dfnNitroPerHour" << "Nitrogen per hour (kg / h)";
        QTest::newRow("per year") << "dfnNitroPerYear" << "Nitrogen per year (t)";
        QTest::newRow("pressure drop") << "dfnDrukVal" << "Pressure Drop (bar)";
        QTest::newRow("flow") << "dfFlowrate" << "Flowrate (kg / h)";
        QTest::newRow("heat leak") << "dfnHeatInleak" << "Heat Inleak (Watt)";
        QTest::newRow("extra") << "dfnExtraConsumption" << "Extra Consumption (kg / h)";
    }
    void resultsCarryTheirUnits() {
        QFETCH(QString, field);
        QFETCH(QString, name);
        auto w = OpenMain("RNPH");
        FillWorkedExample(w.get(), 5);
        Click(w.get(), "pbBereken");
        FrmResults* results = w->resultsWindow();
        QVERIFY(results);
        QWidget* control = Find<QWidget>(results, qPrintable(field));
        // A list is read by its entry (its label comes by relation on Linux);
        // its unit comes with its description.
        const QAccessible::Text text = control->inherits("QComboBox") ? QAccessible::Description : QAccessible::Name;
        QCOMPARE(Accessible(control)->text(text), name);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

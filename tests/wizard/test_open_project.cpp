// Opening a project on the wizard: the project's choice decides the pages as
// the introduction dialog would, every field goes through the rules of typing,
// and the window is told to show every field anew.

#include <QTest>

#include <algorithm>

#include "common/calc_fixture.h"
#include "ground/fields.h"
#include "wizard/wizard.h"

using namespace lnc;
using namespace lnc::test;

namespace {

// The worked example as a project file gives it back: the averages are left
// for the ingredient table to compute.
ProjectInputs AsSaved(ProjectInputs in) {
    for (const FieldInfo& info : AllFields())
        if (IsComputed(info.field)) FieldText(in, info.field).clear();
    in.dfsProd[0] = "Chicken";
    in.dfnVries[0] = "-2";
    in.dfnSHA[0] = "3";
    in.dfnSHB[0] = "2";
    in.dfnLatent[0] = "198,5";
    in.dfnDens[0] = "1000";
    in.dfnFactor[0] = "100";
    in.dfnA.Visible = true;
    in.dfnFlowrate.Visible = false;
    return in;
}

}  // namespace

class TestOpenProject : public QObject {
    Q_OBJECT
private slots:
    void opensAsTyped_data() {
        QTest::addColumn<CalculationChoice>("choice");
        QTest::addColumn<QString>("pages");  // shown besides Customer
        QTest::addColumn<bool>("flowField");
        QTest::newRow("all four") << CalculationChoice{true, true, true, true} << "12345" << false;
        QTest::newRow("residence time") << CalculationChoice{true, false, false, false} << "1234" << false;
        QTest::newRow("pressure drop alone") << CalculationChoice{false, false, true, false} << "5" << true;
    }
    void opensAsTyped() {
        QFETCH(CalculationChoice, choice);
        QFETCH(QString, pages);
        QFETCH(bool, flowField);
        ProjectInputs project = AsSaved(WorkedExample());
        Choose(project, choice.residence, choice.nitrogen, choice.pressureDrop, choice.heatLeak);
        project.dfnFlowrate.text = "120";

        Wizard w;
        w.Load();
        w.SetText(Field::dfsNaam, "The project open before");
        int messages = 0;
        w.showNumericMessage = [&messages] { ++messages; };
        w.OpenProject(project);

        QCOMPARE(messages, 0);
        QCOMPARE(ChosenCalculations(w.in), choice);
        QString shown;
        for (int p = kPageProduct; p <= kPageInstallation; ++p)
            if (w.view.pageVisible[std::size_t(p)]) shown += QString::number(p);
        QCOMPARE(shown, pages);
        QCOMPARE(w.in.dfnFlowrate.Visible, flowField);
        // Every field as the project holds it; the averages computed again.
        for (const FieldInfo& info : AllFields()) {
            if (IsComputed(info.field)) continue;
            std::string expected = FieldText(project, info.field);
            // An empty share becomes 0 as soon as the table is recalculated, as when typed.
            if (IsRowNumber(info.field) && info.name.starts_with("dfnFactor") && expected.empty()) expected = "0";
            QVERIFY2(FieldText(w.in, info.field) == expected, info.name.data());
        }
        QCOMPARE(w.in.dfnFactor_Sum, std::string("100"));
        QCOMPARE(w.in.dfnLatent_Avg, std::string("198.5"));
        QCOMPARE(SelectedShape(w.in), Shape::Plat);
        QCOMPARE(w.in.cmbVerpakking.index, 5);
        QCOMPARE(w.view.frameDimensionsVisible, true);
        // Every shown page complete, so Calculate can run at once.
        QVERIFY(w.view.pbBerekenEnabled);
        // The window shows every field anew, the emptied customer name too.
        const std::vector<Field> written = w.TakeWritten();
        QCOMPARE(int(written.size()), kFieldCount);
    }

    // A text typing would refuse is refused as when typed.
    void rulesApply() {
        ProjectInputs project = AsSaved(WorkedExample());
        Choose(project, true, false, false, false);
        project.dfnH = "1x";
        project.dfnVolume = "a";
        Wizard w;
        w.Load();
        int messages = 0;
        w.showNumericMessage = [&messages] { ++messages; };
        w.OpenProject(project);
        QCOMPARE(messages, 1);
        QCOMPARE(w.in.dfnH, std::string());
        QCOMPARE(w.in.dfnVolume, std::string());
    }
};

QTEST_GUILESS_MAIN(TestOpenProject)
#include "test_open_project.moc"

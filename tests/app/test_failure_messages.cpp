// What the user reads when something cannot be done: a database with lines
// that cannot be read or with too many products, a database path that is a
// folder, a calculation stopped by numbers it cannot work with, and a belt
// width picked after the inputs were changed so that the recalculation
// cannot complete. Each message names the file or the field, and what was
// already entered and computed stays.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "ground/company.h"
#include "common/product_fixture.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "product/product_database.h"
#include "results/ui/frm_results.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

namespace {

// Opens the add-product dialog from row 1 and cancels it; returns the texts
// of the message boxes shown on the way and, through `problem`, the dialog's
// own problem text when it shows one.
QStringList OpenAndCancel(FrmMain* w, QString* problem = nullptr, int* categories = nullptr) {
    ModalAnswerer answerer;
    answerer.onOtherModal = [&](QWidget* d) {
        auto* label = Find<QLabel>(d, "lblProblem");
        if (problem) *problem = label->isVisible() ? label->text() : QString();
        if (categories) *categories = Find<QComboBox>(d, "cmbCategorie")->count();
        Click(d, "CancelButton");
    };
    Click(w, "pbAdd1");
    return answerer.texts;
}

// Replaces a field's text in one change, as pasting does: some fields drop a
// text that is not yet a number at each keystroke ("-" of "-900"), a pasted
// text arrives whole.
void Paste(QWidget* root, const QString& name, const QString& text) {
    auto* edit = Find<QLineEdit>(root, name.toLatin1().constData());
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
}

QString ResultText(FrmMain* w, const char* name) { return Find<QLineEdit>(w->resultsWindow(), name)->text(); }

}  // namespace

class TestFailureMessages : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    std::unique_ptr<FrmMain> MainWithDatabase(const QString& path) {
        auto w = OpenMain("RN");
        w->setProductDatabaseCandidates({path.toStdString()});
        return w;
    }

private slots:
    // Lines that cannot be decoded are left out; the user is told how many and
    // where, once, and can still pick from the rest.
    void undecodableLinesAreReported_data() {
        QTest::addColumn<QByteArrayList>("badLines");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one line") << QByteArrayList{"not a stored line"}
                                  << "1 line of the product database %1 could not be read and was left out.";
        QTest::newRow("three lines") << QByteArrayList{"xyz", "0", "ZZ12345678"}
                                     << "3 lines of the product database %1 could not be read and were left out.";
    }
    void undecodableLinesAreReported() {
        QFETCH(QByteArrayList, badLines);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = WriteProductDatabase(dir.path(), SmallDatabase());
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        for (const QByteArray& line : badLines) file.write(line + "\r\n");
        file.close();

        auto w = MainWithDatabase(path);
        QString problem;
        int categories = 0;
        const QStringList texts = OpenAndCancel(w.get(), &problem, &categories);
        QCOMPARE(texts, QStringList{expected.arg(QDir::cleanPath(path))});
        QVERIFY(problem.isEmpty());
        QCOMPARE(categories, 4);  // the readable records are all there
        // Read once per run: the second opening says nothing more.
        QCOMPARE(OpenAndCancel(w.get()), QStringList{});
    }

    void tooManyProductsAreReported() {
        QTemporaryDir dir;
        std::vector<std::string> lines(static_cast<std::size_t>(kMaxProducts) + 2, "Bulk;Item;-1;3;2;200;1000");
        const QString path = WriteProductDatabase(dir.path(), lines);
        auto w = MainWithDatabase(path);
        const QStringList texts = OpenAndCancel(w.get());
        QCOMPARE(texts, QStringList{QString("The product database %1 holds more than 10001 products; only the first "
                                           "10001 were read and the remaining 2 lines were left out.")
                                        .arg(QDir::cleanPath(path))});
        QCOMPARE(int(w->productDatabase().AantalItems), kMaxProducts);
    }

    // A folder where the file should be: the dialog says so and adds nothing.
    void folderInPlaceOfTheDatabase() {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("ProductsEnc.dat");
        QVERIFY(QDir().mkpath(path));
        auto w = MainWithDatabase(path);
        Type(w.get(), "dfsProd1", "Own");
        QString problem;
        const QStringList texts = OpenAndCancel(w.get(), &problem);
        QVERIFY(texts.isEmpty());
        QVERIFY2(problem.contains("The product database \"ProductsEnc.dat\" could not be read: " + QDir::cleanPath(path) +
                                  " is a folder, not a file."),
                 qPrintable(problem));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfsProd1")->text(), QString("Own"));
    }

    // Calculate with numbers the calculations cannot work with: one message
    // that names the field, the inputs kept, no result written.
    void calculationStops_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("resultField");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative vessel volume")
            << "RN" << "dfnVolume" << "-900" << "dfnNitrogen"
            << "The field \"Volume\" on the page \"Installation Properties\" is negative, so the liquid head of the "
               "vessel cannot be calculated. Please enter the vessel volume in litres.";
        QTest::newRow("weight of a piece too small for the belt")
            << "R" << "dfnWeight" << "1e-308" << "dfnVerblijfstijd"
            << "The needed belt surface cannot be calculated: the numbers entered are too large. Please check the "
               "values and press Calculate again.";
        QTest::newRow("negative height")
            << "RNPH" << "dfnH" << "-2.5" << "dfnVerblijfstijd"
            << "The field \"H\" on the page \"Dimensions\" is -2.5, but it must be 0 or more. Please correct it and "
               "press Calculate again.";
        QTest::newRow("negative pipe length")
            << "RNPH" << "dfnLength" << "-80" << "dfnDrukVal"
            << "The field \"Total length\" on the page \"Installation Properties\" is -80, but it must be 0 or more. "
               "Please correct it and press Calculate again.";
        QTest::newRow("negative typed flow")
            << "P" << "dfnFlowrate" << "-5" << "dfnDrukVal"
            << "The nitrogen flow is negative (-5 kg / h), so the pressure drop cannot be calculated. Please check "
               "the \"Nitrogen Flowrate\" on the page \"Installation Properties\".";
    }
    void calculationStops() {
        QFETCH(QString, choice);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, resultField);
        QFETCH(QString, expected);
        auto w = OpenMain(choice);
        FillWorkedExample(w.get(), 5);
        if (choice == "P") Type(w.get(), "dfnFlowrate", "100");
        if (choice.contains('N')) Click(w.get(), "rbVertical");
        Paste(w.get(), field, text);
        QVERIFY2(Find<QPushButton>(w.get(), "pbBereken")->isEnabled(), "the page checks let this value through");
        ModalAnswerer answerer;
        Click(w.get(), "pbBereken");
        QCOMPARE(answerer.texts, QStringList{expected});
        QCOMPARE(answerer.titles, QStringList{company::kProgramTitle});
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QCOMPARE(ResultText(w.get(), resultField.toLatin1().constData()), QString());
        QCOMPARE(Find<QLineEdit>(w.get(), field.toLatin1().constData())->text(), text);
        // Nothing of a stopped Calculate can be printed.
        QVERIFY(!Find<QPushButton>(w->resultsWindow(), "pbPrint")->isEnabled());
    }

    // Inputs changed after a Calculate, so that the consumption or the pressure
    // drop could not be recalculated: the belt-width list is disabled, and a
    // width "picked" all the same (the list's signal raised directly) neither
    // recalculates on the mixture of old results and new inputs nor tells the
    // user anything; the field keeps what was typed.
    void beltWidthPickAfterChange_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("vessel volume made negative") << "dfnVolume" << "-900";
        QTest::newRow("pressure emptied") << "dfnPressure" << "";
        QTest::newRow("pipe diameter 0") << "dfnDiameter" << "0";
    }
    void beltWidthPickAfterChange() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto w = OpenMain("RNP");
        FillWorkedExample(w.get(), 5);
        Click(w.get(), "rbVertical");
        Click(w.get(), "pbBereken");
        FrmResults* r = w->resultsWindow();
        QVERIFY(r);
        QCOMPARE(ResultText(w.get(), "dfnLength"), QString("13"));

        Paste(w.get(), field, text);
        auto* widths = Find<QComboBox>(r, "cmbBeltWidth");
        QVERIFY(!widths->isEnabled());
        ModalAnswerer answerer;
        Pick(r, "cmbBeltWidth", widths->findText("60"));
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(ResultText(w.get(), "dfnLength"), QString("13"));
        QCOMPARE(widths->currentText(), QString("120"));
        QCOMPARE(Find<QLineEdit>(w.get(), field.toLatin1().constData())->text(), text);
    }
};

QTEST_MAIN(TestFailureMessages)
#include "test_failure_messages.moc"

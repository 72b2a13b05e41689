// The add-product dialog: picking an ingredient from the database into a row.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "common/product_fixture.h"
#include "common/widget_helpers.h"
#include "product/ui/dlg_add_product.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

namespace {

// Collects every entry of a combo box in list order, so a test can compare the whole list,
// duplicates included, in one QCOMPARE.
QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Selects an entry by its visible text rather than by index. qFatal stops the whole run when the
// text is absent, because a missing entry means the database fixture no longer matches what the
// tests expect, and picking index -1 would test something else.
void PickText(QWidget* dialog, const char* name, const QString& text) {
    auto* combo = Find<QComboBox>(dialog, name);
    const int index = combo->findText(text);
    if (index < 0) qFatal("no entry %s", qPrintable(text));
    Pick(dialog, name, index);
}

}  // namespace

// Each slot gets a fresh main window from init, while dir_ lives for the whole object. The
// database file written there is therefore rewritten before every test, which lets a test remove
// or truncate it without harming the tests after it.
class TestAddProduct : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<FrmMain> main_;

    // Opens the dialog from the add button of `row`, runs `act` on it while it is open.
    void withDialog(int row, const std::function<void(QWidget*)>& act) {
        // The answerer is armed before the click because the click is what opens the modal dialog.
        // Every act passed here ends by clicking OK or Cancel, or by closing the dialog.
        ModalAnswerer answerer;
        answerer.onOtherModal = act;
        Click(main_.get(), QString("pbAdd%1").arg(row).toLatin1().constData());
    }
    // Adds a product of the database into a row with OK.
    void addProduct(int row, const QString& category, const QString& product) {
        // OK is clicked last, after both picks, because the tests show OK stays disabled until a
        // product is chosen.
        withDialog(row, [&](QWidget* d) {
            PickText(d, "cmbCategorie", category);
            PickText(d, "cmbBestanddeel", product);
            Click(d, "OKButton");
        });
    }
    // Reads a line edit of the main window, not of the dialog, so it checks what a closed dialog
    // left behind.
    QString text(const char* name) { return Find<QLineEdit>(main_.get(), name)->text(); }

private slots:
    void init() {
        // Writes the fixture database fresh each time, undoing any removal or truncation by the
        // previous test.
        WriteProductDatabase(dir_.path(), SmallDatabase());
        main_ = std::make_unique<FrmMain>();
        // Points the window at the file just written; tests that need a missing file replace this
        // candidate list themselves.
        main_->setProductDatabaseCandidates({dir_.path().toStdString() + "/ProductsEnc.dat"});
        main_->ShowChosenTabs({true, true, false, false});
        main_->show();
    }
    // Destroying the window between tests drops whatever it read from the database, so the
    // read-once behaviour checked below starts over in every test.
    void cleanup() { main_.reset(); }

    void layout() {
        withDialog(1, [](QWidget* d) {
            QCOMPARE(d->objectName(), QString("dlgAddProduct"));
            QCOMPARE(d->windowTitle(), QString("Add Product"));
            QVERIFY(!Find<QComboBox>(d, "cmbBestanddeel")->isEnabled());
            QCOMPARE(Find<QComboBox>(d, "cmbCategorie")->currentIndex(), -1);
            for (const char* f : {"dfnVriespunt", "dfnSHA", "dfnSHB", "dfnLatent", "dfnDensiteit"}) {
                QVERIFY(Find<QLineEdit>(d, f)->text().isEmpty());
                QVERIFY(Find<QLineEdit>(d, f)->isReadOnly());
            }
            // Tab order: OK, Cancel, the two lists, the five values.
            QStringList order;
            QWidget* w = Find(d, "OKButton");
            // Walks the focus chain from OK, skipping widgets that take no focus, and records nine
            // names. A focusable widget placed between these would show up as a wrong name in the
            // comparison.
            for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
                while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
                order << w->objectName();
            }
            QCOMPARE(order, (QStringList{"OKButton", "CancelButton", "cmbCategorie", "cmbBestanddeel", "dfnVriespunt",
                                         "dfnSHA", "dfnSHB", "dfnLatent", "dfnDensiteit"}));
            Click(d, "CancelButton");
        });
    }

    // A category once per run of records, blank ones skipped, file order kept.
    void categoriesAndProducts() {
        withDialog(1, [](QWidget* d) {
            // Meat and Fish appear twice because the fixture's records come in alternating runs,
            // and a category is listed again whenever it returns after another one.
            QCOMPARE(Items(Find<QComboBox>(d, "cmbCategorie")), (QStringList{"Meat", "Fish", "Meat", "Fish"}));
            PickText(d, "cmbCategorie", "Meat");
            QVERIFY(Find<QComboBox>(d, "cmbBestanddeel")->isEnabled());
            QCOMPARE(Items(Find<QComboBox>(d, "cmbBestanddeel")), (QStringList{"Beef, lean", "Chicken", "Pork"}));
            PickText(d, "cmbBestanddeel", "Beef, lean");
            // Values come from the picked record as written in the file.
            QCOMPARE(Find<QLineEdit>(d, "dfnVriespunt")->text(), QString("-1.7"));
            QCOMPARE(Find<QLineEdit>(d, "dfnSHA")->text(), QString("3.52"));
            QCOMPARE(Find<QLineEdit>(d, "dfnDensiteit")->text(), QString("1070"));
            // Another category keeps the values until a product is chosen.
            PickText(d, "cmbCategorie", "Fish");
            // Picking Fish leaves the fields filled, so the fields alone don't tell whether a
            // product is currently chosen; the OK button does, as okWaitsForAProduct shows.
            QCOMPARE(Find<QLineEdit>(d, "dfnSHA")->text(), QString("3.52"));
            Click(d, "CancelButton");
        });
    }

    void okWritesTheRowWithEqualShares() {
        addProduct(1, "Meat", "Beef, lean");
        QCOMPARE(text("dfsCat1"), QString("Meat"));
        QCOMPARE(text("dfsProd1"), QString("Beef, lean"));
        // With one row filled its share is the whole 100.
        QCOMPARE(text("dfnFactor1"), QString("100"));
        QCOMPARE(text("dfnVriespunt_Avg"), QString("-1.7"));
        addProduct(2, "Fish", "Cod");
        // Adding a second row resets every share to an equal part, so row 1 drops from 100 to 50.
        QCOMPARE(text("dfnFactor1"), QString("50"));
        QCOMPARE(text("dfnFactor2"), QString("50"));
        QCOMPARE(text("dfnFactor_Sum"), QString("100"));
        QCOMPARE(text("dfnVriespunt_Avg"), QString("-1.95"));
        QCOMPARE(text("dfnSHA_Avg"), QString("3.64"));
        QCOMPARE(text("dfnLatent_Avg"), QString("249.5"));
        QCOMPARE(text("dfnDensiteit_Avg"), QString("1061"));
        addProduct(3, "Meat", "Pork");
        // Three rows give 100 / 3, shown as 33.33 each; their sum is shown as 99.99, not rounded
        // up to 100.
        for (const char* f : {"dfnFactor1", "dfnFactor2", "dfnFactor3"}) QCOMPARE(text(f), QString("33.33"));
        QCOMPARE(text("dfnFactor_Sum"), QString("99.99"));
        // Only checks that the average is filled and non-zero, without pinning its value for three
        // rows.
        QVERIFY(!text("dfnVriespunt_Avg").isEmpty() && text("dfnVriespunt_Avg") != "0");
        // Replacing a row: shares equal again, still three rows.
        addProduct(2, "Meat", "Chicken");
        QCOMPARE(text("dfsProd2"), QString("Chicken"));
        QCOMPARE(text("dfnFactor2"), QString("33.33"));
    }

    void typedSharesAreReplaced() {
        // A product name typed by hand counts as a filled row, so adding row 2 gives two rows and
        // the typed 70 is overwritten by 50.
        Type(main_.get(), "dfsProd1", "Own");
        Type(main_.get(), "dfnFactor1", "70");
        addProduct(2, "Fish", "Cod");
        QCOMPARE(text("dfnFactor1"), QString("50"));
        QCOMPARE(text("dfnFactor2"), QString("50"));
    }

    // OK takes a product into the row; until one is picked (at the opening,
    // or after another category was chosen) it is disabled, and neither a
    // click nor Enter empties the row. The dialog stays open for a pick.
    void okWaitsForAProduct_data() {
        // Three ways of reaching an OK with no product behind it; an empty category means nothing
        // is picked after the dialog opens.
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("pickedBefore");
        QTest::newRow("nothing chosen") << "" << false;
        QTest::newRow("a category only") << "Fish" << false;
        QTest::newRow("another category after a product") << "Fish" << true;
    }
    void okWaitsForAProduct() {
        QFETCH(QString, category);
        QFETCH(bool, pickedBefore);
        // Two rows are filled first so that a wrongly accepted OK would visibly change row 1 or
        // the shares.
        addProduct(1, "Meat", "Pork");
        addProduct(2, "Fish", "Cod");
        const QStringList fields = {"dfsCat1", "dfsProd1", "dfnVries1", "dfnSHA1", "dfnSHB1", "dfnLatent1",
                                    "dfnDens1", "dfnFactor1", "dfnFactor2", "dfnFactor_Sum"};
        QStringList before;
        for (const QString& f : fields) before << text(f.toLatin1().constData());
        bool stayedOpen = false;
        withDialog(1, [&](QWidget* d) {
            auto* ok = Find<QPushButton>(d, "OKButton");
            QVERIFY(!ok->isEnabled());
            QVERIFY(ok->isDefault());
            // Focus starts in the category list, so the Return and Enter keys below go to a widget
            // inside the dialog while OK is its default button.
            QCOMPARE(QApplication::focusWidget(), Find<QWidget>(d, "cmbCategorie"));
            if (pickedBefore) {
                PickText(d, "cmbCategorie", "Meat");
                PickText(d, "cmbBestanddeel", "Beef, lean");
                QVERIFY(ok->isEnabled());
            }
            // In the third data row, this switch of category after a product is what disables OK
            // again.
            if (!category.isEmpty()) PickText(d, "cmbCategorie", category);
            QVERIFY(!ok->isEnabled());
            Click(d, "OKButton");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            // Read before Cancel, because Cancel closes the dialog in any case.
            stayedOpen = d->isVisible();
            Click(d, "CancelButton");
        });
        QVERIFY(stayedOpen);
        QStringList after;
        for (const QString& f : fields) after << text(f.toLatin1().constData());
        QCOMPARE(after, before);
    }

    void missingValues() {
        withDialog(1, [](QWidget* d) {
            PickText(d, "cmbCategorie", "Fish");
            PickText(d, "cmbBestanddeel", "Salmon");
            // A record without a value shows this dash text instead of a number.
            QCOMPARE(Find<QLineEdit>(d, "dfnVriespunt")->text(), QString("  -  "));
            QCOMPARE(Find<QLineEdit>(d, "dfnDensiteit")->text(), QString("  -  "));
            Click(d, "OKButton");
        });
        QCOMPARE(text("dfnVries1"), QString("  -  "));
        // The average of a value the only row lacks is shown as 0, while an average the row has a
        // value for is still filled in.
        QCOMPARE(text("dfnVriespunt_Avg"), QString("0"));
        QCOMPARE(text("dfnSHA_Avg"), QString("3.62"));
        QCOMPARE(text("dfnDensiteit_Avg"), QString("0"));
    }

    void duplicateNameShowsTheLastRecord() {
        withDialog(1, [](QWidget* d) {
            PickText(d, "cmbCategorie", "Meat");
            PickText(d, "cmbBestanddeel", "Chicken");
            // The same name under two categories resolves to the record read last, whichever
            // category was picked.
            QCOMPARE(Find<QLineEdit>(d, "dfnVriespunt")->text(), QString("-1"));  // the Fish record, later in the file
            Click(d, "CancelButton");
        });
    }

    void cancelAndCloseChangeNothing() {
        // A typed product with no share is the starting state; neither Cancel nor closing the
        // window may replace it, fill in a share or change bAuto.
        Type(main_.get(), "dfsProd1", "Own");
        withDialog(1, [](QWidget* d) {
            PickText(d, "cmbCategorie", "Meat");
            PickText(d, "cmbBestanddeel", "Pork");
            Click(d, "CancelButton");
        });
        withDialog(1, [](QWidget* d) {
            PickText(d, "cmbCategorie", "Meat");
            PickText(d, "cmbBestanddeel", "Pork");
            d->close();
        });
        QCOMPARE(text("dfsProd1"), QString("Own"));
        QCOMPARE(text("dfnFactor1"), QString());
        QCOMPARE(main_->inputs().bAuto, false);
    }

    // The file is read at the first opening of the run only.
    void secondOpeningDoesNotReadAgain() {
        withDialog(1, [](QWidget* d) { Click(d, "CancelButton"); });
        // Removing the file between two openings of the same window shows the list comes from what
        // was read at the first opening.
        QFile::remove(dir_.path() + "/ProductsEnc.dat");
        withDialog(1, [](QWidget* d) {
            QCOMPARE(Items(Find<QComboBox>(d, "cmbCategorie")), (QStringList{"Meat", "Fish", "Meat", "Fish"}));
            Click(d, "CancelButton");
        });
    }

    void missingDatabaseIsReported() {
        // A folder that doesn't exist, so the problem text must name the path tried.
        main_->setProductDatabaseCandidates({dir_.path().toStdString() + "/nowhere/ProductsEnc.dat"});
        Type(main_.get(), "dfsProd1", "Own");
        withDialog(1, [](QWidget* d) {
            auto* problem = Find<QLabel>(d, "lblProblem");
            QVERIFY(problem->isVisible());
            QVERIFY(problem->text().contains("ProductsEnc.dat"));
            QVERIFY(problem->text().contains("was not found"));
            QVERIFY(problem->text().contains("/nowhere/"));
            QVERIFY(!Find<QPushButton>(d, "OKButton")->isEnabled());
            QTest::keyClick(d, Qt::Key_Enter);  // OK by keyboard does nothing either
            Click(d, "CancelButton");
        });
        // Cancel after a reported problem leaves the typed row alone.
        QCOMPARE(text("dfsProd1"), QString("Own"));
        // Once the file is there, the next opening reads it.
        main_->setProductDatabaseCandidates({dir_.path().toStdString() + "/ProductsEnc.dat"});
        // The candidate was set back just before this opening; the failed read is not kept, so
        // this opening finds the file and lists its four entries.
        withDialog(1, [](QWidget* d) {
            QCOMPARE(Find<QComboBox>(d, "cmbCategorie")->count(), 4);
            QVERIFY(!Find<QLabel>(d, "lblProblem")->isVisible());
            Click(d, "CancelButton");
        });
    }

    void emptyDatabaseIsReported() {
        // A file of zero bytes is reported with its own text, apart from a missing one.
        QFile empty(dir_.path() + "/ProductsEnc.dat");
        QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
        empty.close();
        withDialog(1, [](QWidget* d) {
            QVERIFY(Find<QLabel>(d, "lblProblem")->text().contains("holds no products"));
            QVERIFY(!Find<QPushButton>(d, "OKButton")->isEnabled());
            Click(d, "CancelButton");
        });
    }
};

QTEST_MAIN(TestAddProduct)
#include "test_add_product.moc"

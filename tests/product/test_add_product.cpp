// The add-product dialog's OK without the dialog: what it showed goes into
// the row the add button chose, every row in use gets an equal share, and the
// sum and averages are recalculated.

#include <QTest>

#include "product/add_product.h"

using namespace lnc;

namespace {

const ChosenProduct kCod{"Fish", "Cod", "-2", "3.6", "1.9", "250", "1050"};

// Rows 1 and 2 typed, with shares that do not add up to 100.
ProjectInputs TwoTypedRows() {
    ProjectInputs in;
    for (std::size_t r : {0u, 1u}) {
        in.dfsCat[r] = "Typed";
        in.dfsProd[r] = r == 0 ? "Beef" : "Pork";
        in.dfnVries[r] = "-1";
        in.dfnSHA[r] = "3";
        in.dfnSHB[r] = "2";
        in.dfnLatent[r] = "200";
        in.dfnDens[r] = "1000";
        in.dfnFactor[r] = "10";
    }
    return in;
}

}  // namespace

class TestAddProduct : public QObject {
    Q_OBJECT
private slots:
    void propertyTexts() {
        QCOMPARE(PropertyText(kMissingValue), std::string("  -  "));
        QCOMPARE(PropertyText(-1.5), std::string("-1.5"));
        ProductRecord rec;
        rec.SHA = 3.6;
        ChosenProduct shown;
        ShowProperties(rec, shown);
        QCOMPARE(shown.sha, std::string("3.6"));
        QCOMPARE(shown.latent, std::string("  -  "));
        QCOMPARE(shown.densiteit, std::string("  -  "));
    }

    // The row, the shares and the sum after OK; rows 1 and 2 were typed.
    void ok_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("pickProduct");
        QTest::addColumn<QString>("rowName");
        QTest::addColumn<QString>("share1");
        QTest::addColumn<QString>("rowShare");
        QTest::addColumn<QString>("sum");
        QTest::newRow("a new row: three equal shares") << 3 << true << "Cod" << "33.33" << "33.33" << "99.99";
        QTest::newRow("replacing row 2") << 2 << true << "Cod" << "50" << "50" << "100";
        QTest::newRow("nothing picked empties the row, its share stays") << 2 << false << "" << "100" << "10" << "100";
        QTest::newRow("row 0 writes nothing") << 0 << true << "" << "50" << "" << "100";
        QTest::newRow("row 6 writes nothing") << 6 << true << "" << "50" << "" << "100";
    }
    void ok() {
        QFETCH(int, row);
        QFETCH(bool, pickProduct);
        QFETCH(QString, rowName);
        QFETCH(QString, share1);
        QFETCH(QString, rowShare);
        QFETCH(QString, sum);
        ProjectInputs in = TwoTypedRows();
        in.nProduct = static_cast<std::int16_t>(row);
        const bool valid = AddProductToTable(in, pickProduct ? kCod : ChosenProduct{});
        QVERIFY(valid);
        QVERIFY(!in.bAuto);
        QCOMPARE(QString::fromStdString(in.dfnFactor[0]), share1);
        QCOMPARE(QString::fromStdString(in.dfnFactor_Sum), sum);
        if (row >= 1 && row <= kIngredientRows) {
            const auto r = std::size_t(row - 1);
            QCOMPARE(QString::fromStdString(in.dfsProd[r]), rowName);
            QCOMPARE(QString::fromStdString(in.dfnFactor[r]), rowShare);
            QCOMPARE(in.dfsCat[r], pickProduct ? std::string("Fish") : std::string());
            QCOMPARE(in.dfnLatent[r], pickProduct ? std::string("250") : std::string());
        } else {
            QCOMPARE(in.dfsProd[0], std::string("Beef"));
            QCOMPARE(in.dfsProd[1], std::string("Pork"));
            for (std::size_t r = 2; r < std::size_t(kIngredientRows); ++r) QVERIFY(in.dfsProd[r].empty() && in.dfsCat[r].empty());
        }
    }

    // A category picked but no product: the category is written, the name
    // empty, and the property texts as the dialog shows them.
    void categoryOnly() {
        ProjectInputs in;
        in.nProduct = 1;
        AddProductToTable(in, {"Fish", "", "-2", "3.6", "1.9", "250", "1050"});
        QCOMPARE(in.dfsCat[0], std::string("Fish"));
        QCOMPARE(in.dfsProd[0], std::string());
        QCOMPARE(in.dfnSHA[0], std::string("3.6"));
        QCOMPARE(in.AantalProducten, std::int16_t(0));
        QCOMPARE(in.dfnFactor_Sum, std::string("0"));  // no row in use: red, averages 0
        QCOMPARE(in.dfnVriespunt_Avg, std::string("0"));
    }
};

QTEST_GUILESS_MAIN(TestAddProduct)
#include "test_add_product.moc"

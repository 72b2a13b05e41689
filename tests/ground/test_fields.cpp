// The field table: what the messages, the page markers, the screen readers
// and the report say of a field comes from it.

#include <QTest>

#include <set>

#include "ground/fields.h"

using namespace lnc;

// Checks the field table through its lookup functions: that it is indexed by the Field enum, and
// how one field is named for page labels, messages and screen readers.
class TestFields : public QObject {
    Q_OBJECT
private slots:
    // Every field once, in the order of Field, with a name and a page of its
    // own, and a text of its own in the record.
    void tableCoversEveryField() {
        // The table's size must equal kFieldCount, so the loop below visits every entry exactly
        // once.
        QCOMPARE(int(AllFields().size()), kFieldCount);
        std::set<std::string_view> names;
        std::set<const std::string*> texts;
        // One default record: FieldText returns a reference into it, so distinct addresses mean
        // each field maps to a member of its own.
        ProjectInputs in;
        for (int i = 0; i < kFieldCount; ++i) {
            const FieldInfo& info = AllFields()[std::size_t(i)];
            // Entry i must describe Field i, so the enum value can index the table directly; Info
            // must then hand back that very entry.
            QCOMPARE(int(info.field), i);
            QVERIFY(&Info(info.field) == &info);
            // std::set::insert gives false in .second for a name already seen; the name itself
            // becomes the failure message.
            QVERIFY2(names.insert(info.name).second, info.name.data());
            QVERIFY(info.page >= kPageCustomer && info.page <= kPageInstallation);
            QVERIFY(!info.caption.empty());
            // Addresses are compared, not texts: every text in a fresh record may be empty, but
            // two fields sharing one member would give the same pointer.
            QVERIFY2(texts.insert(&FieldText(in, info.field)).second, info.name.data());
        }
    }

    // The record's member behind a few fields, by name.
    void textOfAField() {
        ProjectInputs in;
        // dfnLatent4 lands at dfnLatent[3]: row fields count from 1 while the member arrays count
        // from 0.
        FieldText(in, Field::dfnLatent4) = "250";
        FieldText(in, Field::dfnA) = "8";
        FieldText(in, Field::dfnBochtT) = "3";
        QCOMPARE(in.dfnLatent[3], std::string("250"));
        QCOMPARE(in.dfnA.text, std::string("8"));
        QCOMPARE(in.dfnBochtT, std::string("3"));
        QCOMPARE(FieldName(Field::dfnLatent4), std::string_view("dfnLatent4"));
        // RowField turns a column and a row counted from 1 into its field: Factor and 5 give
        // dfnFactor5.
        QCOMPARE(RowField(RowColumn::Factor, 5), Field::dfnFactor5);
        // Row numbers are the numeric cells of an ingredient row; names such as dfsProd5 and sums
        // such as dfnFactor_Sum are not.
        QVERIFY(IsRowNumber(Field::dfnVries1) && !IsRowNumber(Field::dfsProd5) && !IsRowNumber(Field::dfnFactor_Sum));
        QVERIFY(IsIngredientName(Field::dfsCat1) && IsIngredientName(Field::dfsProd5) && !IsIngredientName(Field::dfnVries1));
    }

    // How each use names a field: the page markers by the label, messages
    // with the group and the page, screen readers with the unit.
    void names_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("a plain field") << int(Field::dfnTempIn) << "Temperature at Inlet"
                                       << "The field \"Temperature at Inlet\" on the page \"Product\""
                                       << "Temperature at Inlet (°C)";
        // For an average the label drops "(Average Values)", the message keeps it, and the
        // accessible name adds the unit instead.
        QTest::newRow("an average") << int(Field::dfnLatent_Avg) << "Latent Heat"
                                    << "The field \"Latent Heat (Average Values)\" on the page \"Product\""
                                    << "Latent Heat (kJ / kg)";
        QTest::newRow("a letter") << int(Field::dfnH) << "H" << "The field \"H\" on the page \"Dimensions\""
                                  << "Height H (cm)";
        QTest::newRow("no unit") << int(Field::dfsNaam) << "Name" << "The field \"Name\" on the page \"Customer\""
                                 << "Name";
        // A row field keeps the column's plain label; the message and the accessible name add ",
        // row 2".
        QTest::newRow("an ingredient row") << int(Field::dfnSHA2) << "SH.A" << "The field \"SH.A, row 2\" on the page \"Product\""
                                           << "SH.A, row 2 (kJ / kg)";
        QTest::newRow("a page caption with a blank") << int(Field::dfnProdCapacteit) << "Production capacity"
                                                     << "The field \"Production capacity\" on the page \"Production\""
                                                     << "Production capacity (kg / hour)";
        QTest::newRow("installation") << int(Field::dfnPressure) << "Pressure set point"
                                      << "The field \"Pressure set point\" on the page \"Installation Properties\""
                                      << "Pressure set point (bar)";
    }
    void names() {
        QFETCH(int, field);
        QFETCH(QString, label);
        QFETCH(QString, message);
        QFETCH(QString, accessible);
        // The data column holds the enum as an int, so it is cast back here.
        const auto f = static_cast<Field>(field);
        QCOMPARE(QString::fromStdString(FieldLabel(f)), label);
        QCOMPARE(QString::fromStdString(FieldOnPage(f)), message);
        QCOMPARE(QString::fromStdString(AccessibleName(f)), accessible);
    }

    void pages() {
        // The caption keeps a leading blank that PageName leaves out; kPageCount, one past the
        // last page, yields an empty view.
        QCOMPARE(PageCaption(kPageProduct), std::string_view(" Product"));
        QCOMPARE(PageName(kPageProduct), std::string_view("Product"));
        QCOMPARE(PageName(kPageInstallation), std::string_view("Installation Properties"));
        QCOMPARE(PageCaption(kPageCount), std::string_view());
    }
};

// Gives the test a main function with a QCoreApplication and runs the class once, with no loop
// over decimal marks.
QTEST_GUILESS_MAIN(TestFields)
#include "test_fields.moc"

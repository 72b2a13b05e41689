// What the add-product dialog lists from the table.

#include <QTest>

#include "product/product_lists.h"

using namespace lnc;

namespace {
// Builds a loaded table from (category, name) pairs in the order given. Each record's Vriespunt is
// set to its index, so a test can tell which record a lookup returned: the third pair gets 2.0.
ProductDatabase Table(std::initializer_list<std::pair<const char*, const char*>> records) {
    ProductDatabase db;
    for (auto [cat, name] : records) {
        ProductRecord r;
        r.Categorie = cat;
        r.Bestanddeel = name;
        r.Vriespunt = static_cast<double>(db.Products.size());
        db.Products.push_back(r);
    }
    // The count and the loaded flag are set as a real load would leave them, so the list functions
    // see a table ready for use.
    db.AantalItems = static_cast<std::int16_t>(db.Products.size());
    db.bProductsLoaded = true;
    return db;
}
// Turns the result into a QStringList so that QCOMPARE prints both lists when they differ.
QStringList Q(const std::vector<std::string>& v) {
    QStringList out;
    for (const auto& s : v) out << QString::fromStdString(s);
    return out;
}
}  // namespace

class TestProductLists : public QObject {
    Q_OBJECT
private slots:
    void categories_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one per run, back again after another") << 0 << QStringList{"Meat", "Fish", "Meat"};
        QTest::newRow("blank categories skipped, runs not ended") << 1 << QStringList{"Meat", "Fish"};
        QTest::newRow("case matters") << 2 << QStringList{"Meat", "meat"};
        QTest::newRow("empty table") << 3 << QStringList{};
    }
    void categories() {
        QFETCH(int, table);
        QFETCH(QStringList, expected);
        // Picked by the "table" column, so the order here must match the indices used in
        // categories_data.
        const ProductDatabase tables[] = {
            Table({{"Meat", "a"}, {"Meat", "b"}, {"Fish", "c"}, {"Meat", "d"}}),
            Table({{"Meat", "a"}, {"  ", "b"}, {"", "c"}, {"Meat", "d"}, {"Fish", "e"}}),
            Table({{"Meat", "a"}, {"meat", "b"}}),
            Table({}),
        };
        QCOMPARE(Q(ListCategories(tables[table])), expected);
    }

    void productsAndTheRecordShown() {
        const ProductDatabase db = Table({{"Meat", "Beef"}, {"Meat", "Chicken"}, {"Fish", "Cod"}, {"Fish", "Chicken"}});
        QCOMPARE(Q(ListProducts(db, "Meat")), (QStringList{"Beef", "Chicken"}));
        // Category matching is case-sensitive: "meat" matches no record, so the list is empty.
        QCOMPARE(Q(ListProducts(db, "meat")), QStringList{});
        // The last record of a name wins, whatever its category.
        QCOMPARE(ShownRecord(db, "Chicken")->Vriespunt, 3.0);
        QCOMPARE(ShownRecord(db, "Beef")->Vriespunt, 0.0);
        // A name with no record gives a null pointer, not a default record.
        QVERIFY(ShownRecord(db, "Pork") == nullptr);
    }
};

QTEST_APPLESS_MAIN(TestProductLists)
#include "test_product_lists.moc"

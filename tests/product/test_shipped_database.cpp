// The product database the build ships: it must hold every row of the
// readable food table, with the same values, in the table's order.

#include <QtTest>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ground/numbers.h"
#include "product/cp1252.h"
#include "product/product_database.h"

using namespace lnc;

namespace {

// Paths are joined at compile time from the source and build directory macros.
const char* const kCsv = LNC_SOURCE_DIR "/data/foods.csv";
const char* const kBuilt = LNC_BINARY_DIR "/bin/ProductsEnc.dat";
const char* const kEncoder = LNC_BINARY_DIR "/data/encode_products";

struct CsvRow {
    std::vector<std::string> fields;  // the seven fields of the record
};

// Reads the whole file in binary mode, so CR bytes are kept for callers that check line endings.
std::string readAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream s(text);
    std::string line;
    while (std::getline(s, line)) {
        // Drops a trailing CR so that a CR LF file splits into the same lines as an LF file.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::vector<CsvRow> readCsv() {
    std::vector<CsvRow> rows;
    const auto all = lines(readAll(kCsv));
    // Blank lines are skipped, so they add no row.
    for (std::size_t n = 1; n < all.size(); ++n) {  // line 0 is the header
        if (all[n].empty()) continue;
        CsvRow row;
        std::string_view rest = all[n];
        // Exactly seven fields are taken from each line, so the eighth source column is ignored. A
        // row with fewer fields gets empty strings for the fields it lacks.
        for (int f = 0; f < 7; ++f) {
            const auto p = rest.find(';');
            row.fields.emplace_back(rest.substr(0, p));
            // Once no ';' is left, the rest becomes empty, so each later field is an empty string.
            rest = (p == std::string_view::npos) ? std::string_view() : rest.substr(p + 1);
        }
        rows.push_back(row);
    }
    return rows;
}

// Puts the decimal separator back to "." when the test scope ends, even when a failed check
// returns early.
struct MarkGuard {
    ~MarkGuard() { SetDecimalSeparator("."); }
};

}  // namespace

class TestShippedDatabase : public QObject {
    Q_OBJECT

private slots:
    void holdsEveryRowOfTheTable() {
        const std::vector<CsvRow> rows = readCsv();
        QVERIFY(rows.size() > 100);
        MarkGuard guard;
        // Loads the file once under each decimal mark. Every value must match the table both
        // times, so reading the file must not depend on the mark in force.
        for (const char* mark : {".", ","}) {
            SetDecimalSeparator(mark);
            ProductDatabase db;
            const LoadResult result = db.LoadProducts(std::filesystem::path(kBuilt));
            QVERIFY2(result.loaded, result.message.c_str());
            // A load that succeeds but still reports a message counts as a failure.
            QVERIFY2(result.message.empty(), result.message.c_str());
            QCOMPARE(static_cast<std::size_t>(db.AantalItems), rows.size());
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const auto& csv = rows[r].fields;
                const ProductRecord& p = db.Products[r];
                const QString where = QString("row %1 (%2)").arg(r + 2).arg(QString::fromStdString(csv[1]));
                // Stored names are CP1252, while the CSV is UTF-8, so names are converted before
                // comparing.
                QVERIFY2(Cp1252ToUtf8(p.Categorie) == csv[0], qPrintable(where));
                QVERIFY2(Cp1252ToUtf8(p.Bestanddeel) == csv[1], qPrintable(where));
                const double got[] = {p.Vriespunt, p.SHA, p.SHB, p.Latent, p.Densiteit};
                for (int c = 0; c < 5; ++c) {
                    // Each expected value is parsed by DatabaseNumber, and an unparsable field
                    // becomes kMissingValue. The column in the message is 1-based: c = 0 is
                    // Vriespunt in column 3.
                    const double expected = DatabaseNumber(csv[static_cast<std::size_t>(c + 2)]).value_or(kMissingValue);
                    QVERIFY2(got[c] == expected, qPrintable(where + QString(", column %1").arg(c + 3)));
                }
            }
        }
    }

    // The add-product dialog lists a category once per run of records: each
    // category must come in one run.
    void categoriesAreGrouped() {
        ProductDatabase db;
        QVERIFY(db.LoadProducts(std::filesystem::path(kBuilt)).loaded);
        std::set<std::string> finished;
        std::string current;
        for (const auto& p : db.Products) {
            // Records that continue the current run are passed over. At each change of category,
            // the new one must not have run before.
            if (p.Categorie == current) continue;
            QVERIFY2(!finished.count(p.Categorie), qPrintable(QString::fromStdString(Cp1252ToUtf8(p.Categorie))));
            // The empty starting value is never stored as a finished run.
            if (!current.empty()) finished.insert(current);
            current = p.Categorie;
        }
        // The shipped table must hold at least ten runs of categories.
        QVERIFY(finished.size() >= 10);
    }

    // Lines end in CR LF; key characters are printable; selectors and keys
    // differ from line to line.
    void storedLinesLookRight() {
        const std::string text = readAll(kBuilt);
        QVERIFY(text.size() > 2);
        // The file must end in CR LF. Otherwise the last line would have no terminator, and the
        // search below would fail.
        QCOMPARE(text.substr(text.size() - 2), std::string("\r\n"));
        std::set<std::string> selectors, keys;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const auto end = text.find("\r\n", pos);
            QVERIFY(end != std::string::npos);
            const std::string line = text.substr(pos, end - pos);
            pos = end + 2;
            // Every byte must lie in the printable ASCII range 0x21 to 0x7E, so spaces are not
            // allowed either.
            for (char c : line) QVERIFY2(c >= 0x21 && c <= 0x7E, line.c_str());
            // The first two characters of a line are its selector, and the last three are its key.
            selectors.insert(line.substr(0, 2));
            keys.insert(line.substr(line.size() - 3));
        }
        QVERIFY(selectors.size() > 50);
        QVERIFY(keys.size() > 50);
    }

    // The same table always gives the same file.
    void encoderIsReproducible() {
        QTemporaryDir dir;
        const QString out = dir.filePath("again.dat");
        QProcess encoder;
        // Encodes the source table again into a temporary directory. The result must match the
        // built file byte for byte.
        encoder.start(kEncoder, {kCsv, out});
        QVERIFY(encoder.waitForFinished(30000));
        QCOMPARE(encoder.exitCode(), 0);
        QCOMPARE(readAll(qPrintable(out)), readAll(kBuilt));
    }

    // The encoder refuses a table it would scramble: a category split in two
    // runs, a number that is not one.
    void encoderRefusesABadTable_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("complaint");
        // The header line has eight columns, the same layout as the shipped table.
        const QByteArray header = "category;product;freezing_point_C;cp_above;cp_below;latent;density;source\n";
        // Fish comes back after a Meat run, which splits the category into two runs.
        QTest::newRow("category in two runs") << header + "Fish;Cod;-2.2;3.7;2;266;1041;s\nMeat;Beef;-1.7;3.5;2;230;1050;s\n"
                                                          "Fish;Hake;-2.2;3.7;2;260;1040;s\n"
                                              << "comes back";
        QTest::newRow("not a number") << header + "Fish;Cod;-2.2;3.7;2;2x6;1041;s\n" << "not a number";
        // This row stops after the fourth field.
        QTest::newRow("short row") << header + "Fish;Cod;-2.2;3.7\n" << "fewer than seven";
        // The first line is a data row, so the table has no header.
        QTest::newRow("no header") << QByteArray("Fish;Cod;-2.2;3.7;2;266;1041;s\n") << "header";
    }
    void encoderRefusesABadTable() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, complaint);
        QTemporaryDir dir;
        QFile in(dir.filePath("foods.csv"));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(csv);
        in.close();
        QProcess encoder;
        encoder.start(kEncoder, {in.fileName(), dir.filePath("out.dat")});
        QVERIFY(encoder.waitForFinished(30000));
        // Each bad table must end the encoder with exit code 1 and a message on stderr that
        // contains the expected phrase.
        QCOMPARE(encoder.exitCode(), 1);
        const QString err = QString::fromUtf8(encoder.readAllStandardError());
        QVERIFY2(err.contains(complaint), qPrintable(err));
        // A table the encoder refuses must not leave an output file behind.
        QVERIFY(!QFile::exists(dir.filePath("out.dat")));
    }
};

QTEST_GUILESS_MAIN(TestShippedDatabase)
#include "test_shipped_database.moc"

// The product database: decoding a stored line, splitting a record line,
// reading the file with its failures, and the encoder that is the decoder's
// inverse.

#include <QtTest>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "ground/numbers.h"
#include "product/cp1252.h"
#include "product/product_database.h"
#include "product/product_encoder.h"

namespace fs = std::filesystem;
using namespace lnc;

namespace {

QByteArray bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
std::string str(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

fs::path fixture(const char* name) { return fs::path(LNC_TEST_FIXTURES) / "product" / name; }

// The decimal marks under which number reading must not change.
const char* const kMarks[] = {".", ",", "\xD9\xAB"};  // the last is the Arabic decimal separator

struct MarkGuard {
    ~MarkGuard() { SetDecimalSeparator("."); }
};

// One pair at position 1 (subtract) or 2 (add) under key code k; the other
// key characters are 'B', which never matters for these pairs.
std::string singlePairLine(int h, unsigned char k, bool subtract) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", h);
    std::string key(kKeyLength, 'B');
    std::string body;
    if (subtract) {
        key[0] = static_cast<char>(k);
    } else {
        key[1] = static_cast<char>(k);
        body = "42";  // pair 1: 0x42 - 'B' = 0
    }
    return "00" + body + pair + key;  // selector 00: the key sits at the back, in order
}

void writeFile(const fs::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary);
    out << content;
}

}  // namespace

class TestProductDatabase : public QObject {
    Q_OBJECT

private slots:
    void byteToBits_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("bits");
        QTest::newRow("0 gives nothing") << 0 << "";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("5") << 5 << "101";
        QTest::newRow("128") << 128 << "10000000";
        QTest::newRow("254") << 254 << "11111110";
        QTest::newRow("255") << 255 << "11111111";
    }
    void byteToBits() {
        QFETCH(int, v);
        QFETCH(QString, bits);
        QCOMPARE(QString::fromStdString(ByteToBits(v)), bits);
    }

    // Stored lines built by hand from the layout: selector, front key
    // characters, body, back key characters. Key "ABCDEFGH": character 1 is
    // 'A' (65), 2 is 'B' (66). "Hi": 0x89 - 'A' = 'H', 0x27 + 'B' = 'i'.
    void decodeLine_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("empty line") << QByteArray("") << QByteArray("");
        QTest::newRow("selector and key only") << QByteArray("00ABCDEFGH") << QByteArray("");
        QTest::newRow("selector 00: key 1..8 are the last eight in order") << QByteArray("008927ABCDEFGH") << QByteArray("Hi");
        QTest::newRow("selector FF: the first eight are key 8..1") << QByteArray("FFHGFEDCBA8927") << QByteArray("Hi");
        // C1 = 11000001: mask characters 1, 2 and 8 are "1", so keys 8, 2, 1
        // stand in front in that order; 7, 6, 5, 4, 3 are taken from the
        // back, so the back reads 3, 4, 5, 6, 7.
        QTest::newRow("selector C1: mixed") << QByteArray("C1HBA8927CDEFG") << QByteArray("Hi");
        QTest::newRow("lower-case selector and pairs") << QByteArray("c1HBA8927CDEFG") << QByteArray("Hi");
        // Ten pairs under the key "!~0aZ#m?": the ninth ('I') subtracts key
        // character 1 ('!'), the tenth ('J') adds key character 2 ('~').
        QTest::newRow("ninth pair reuses key character 1")
            << QByteArray("0062C373E29F23B4096ACB!~0aZ#m?") << QByteArray("ABCDEFGHIJ");
        // Pair 2 is 0xB2 = 178, key character 2 is 'z' = 122: 300 - 255 = 45.
        QTest::newRow("sum above 255 wraps by 255: 300 gives 45") << QByteArray("00B9B2AzAAAAAA") << QByteArray("x-");
        // Pair 1 is 0x37 = 55, key character 1 is 'A' = 65: -10 + 255 = 245.
        QTest::newRow("difference below 0 wraps by 255: -10 gives 245") << QByteArray("0037AAAAAAAA") << QByteArray("\xF5");
        // Two pair values give the same byte: 0xFF - 65 and 0x00 - 65 + 255.
        QTest::newRow("odd pair 255 gives 190") << QByteArray("00FFAAAAAAAA") << QByteArray("\xBE");
        QTest::newRow("odd pair 0 gives 190 too") << QByteArray("0000AAAAAAAA") << QByteArray("\xBE");
        QTest::newRow("even pair 0 gives its key") << QByteArray("000000ABBBBBBB") << QByteArray("\xBE" "B");
        QTest::newRow("even pair 255 gives its key too") << QByteArray("0000FFABBBBBBB") << QByteArray("\xBE" "B");
    }
    void decodeLine() {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, record);
        const auto decoded = DecodeLine(str(stored));
        QVERIFY(decoded.has_value());
        QCOMPARE(bytes(*decoded), record);
    }

    void undecodableLine_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("one character") << QByteArray("0");
        QTest::newRow("five characters") << QByteArray("12345");
        QTest::newRow("nine characters") << QByteArray("00ABCDEFG");
        QTest::newRow("odd body") << QByteArray("00414ABCDEFGH");
        QTest::newRow("non-hex in the body") << QByteArray("0041G1ABCDEFGH");
        QTest::newRow("blank in the body") << QByteArray("0041 1ABCDEFGH");
        QTest::newRow("non-hex selector") << QByteArray("Z04141ABCDEFGH");
        QTest::newRow("signed selector") << QByteArray("-14141ABCDEFGH");
    }
    void undecodableLine() {
        QFETCH(QByteArray, stored);
        QVERIFY(!DecodeLine(str(stored)).has_value());
    }

    // Random bytes of random length: the decoder either refuses the line or
    // gives one byte per pair, and never reads past it (checked under the
    // address sanitizer).
    void garbageIsRefusedOrDecoded() {
        std::mt19937 rng(99);
        const std::string alphabet = "0123456789abcdefABCDEFG; -\r\x7F\xFF";
        for (int n = 0; n < 20000; ++n) {
            std::string line(rng() % 30, ' ');
            for (auto& c : line)
                c = (rng() & 1) ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng() & 0xFF);
            const auto decoded = DecodeLine(line);
            if (decoded) QCOMPARE(decoded->size(), line.empty() ? 0 : (line.size() - kSelectorLength - kKeyLength) / 2);
        }
    }

    // Every byte, every key code, both kinds of pair: what EncodePair gives
    // decodes to the byte, and where it gives nothing no pair value would.
    void encodePairAgainstDecoder() {
        for (int k = 0; k < 256; ++k) {
            if (k == '\r' || k == '\n') continue;  // the line splitter is not involved here, but keep keys sane
            for (int b = 0; b < 256; ++b) {
                for (bool subtract : {true, false}) {
                    for (PairChoice choice : {PairChoice::Low, PairChoice::High}) {
                        const auto uk = static_cast<unsigned char>(k);
                        const auto h = EncodePair(static_cast<unsigned char>(b), uk, subtract, choice);
                        if (h) {
                            const auto d = DecodeLine(singlePairLine(*h, uk, subtract));
                            QVERIFY(d.has_value());
                            if (static_cast<unsigned char>(d->back()) != b)
                                QFAIL(qPrintable(QString("k=%1 b=%2 subtract=%3: pair %4 decodes to %5")
                                                     .arg(k).arg(b).arg(subtract).arg(*h)
                                                     .arg(static_cast<unsigned char>(d->back()))));
                        } else {
                            for (int candidate = 0; candidate < 256; ++candidate) {
                                const auto d = DecodeLine(singlePairLine(candidate, uk, subtract));
                                if (static_cast<unsigned char>(d->back()) == b)
                                    QFAIL(qPrintable(QString("k=%1 b=%2: no pair given, but %3 decodes to it").arg(k).arg(b).arg(candidate)));
                            }
                        }
                    }
                }
            }
        }
    }

    void encodePairTwoValues() {
        // Byte 190 at an odd pair under 'A' (65): 190 + 65 = 255, so 255 and 0.
        QCOMPARE(EncodePair(190, 'A', true, PairChoice::High), std::optional<int>(255));
        QCOMPARE(EncodePair(190, 'A', true, PairChoice::Low), std::optional<int>(0));
        // Byte 66 at an even pair under 'B' (66): 0 and 255.
        QCOMPARE(EncodePair(66, 'B', false, PairChoice::High), std::optional<int>(255));
        QCOMPARE(EncodePair(66, 'B', false, PairChoice::Low), std::optional<int>(0));
        // None at the edges: 255 at an odd pair, 0 at an even one.
        QVERIFY(!EncodePair(255, 'A', true, PairChoice::Low).has_value());
        QVERIFY(!EncodePair(0, 'A', false, PairChoice::Low).has_value());
    }

    // Random records under random selectors and keys come back unchanged.
    void encodeDecodeRoundTrip() {
        std::mt19937 rng(12345);
        int encoded = 0;
        for (int n = 0; n < 3000; ++n) {
            std::string record(rng() % 41, '\0');
            for (auto& c : record) c = static_cast<char>(rng() & 0xFF);
            LineKey key;
            key.selector = static_cast<std::uint8_t>(rng() & 0xFF);
            for (auto& k : key.key) k = static_cast<unsigned char>(rng() & 0xFF);
            const auto choice = (rng() & 1) ? PairChoice::High : PairChoice::Low;
            const auto stored = EncodeLine(record, key, choice);
            if (!stored) {
                // Only a byte without any pair value may stop the encoder.
                bool impossible = false;
                for (std::size_t p = 0; p < record.size(); ++p) {
                    const auto b = static_cast<unsigned char>(record[p]);
                    const auto k = key.key[p % kKeyLength];
                    const bool subtract = p % 2 == 0;
                    if (k != 0 && ((subtract && b == 255) || (!subtract && b == 0))) impossible = true;
                }
                QVERIFY2(impossible, "the encoder refused a line it could have written");
                continue;
            }
            ++encoded;
            QCOMPARE(stored->size(), kSelectorLength + kKeyLength + 2 * record.size());
            const auto back = DecodeLine(*stored);
            QVERIFY(back.has_value());
            QCOMPARE(bytes(*back), bytes(record));
        }
        QVERIFY(encoded > 100);
    }

    // What the shipped file holds: printable keys and text without 0 and 255
    // always encode, under any selector.
    void printableKeysAlwaysEncodeText() {
        std::mt19937 rng(777);
        for (int n = 0; n < 2000; ++n) {
            std::string record(1 + rng() % 60, ' ');
            for (auto& c : record) c = static_cast<char>(1 + rng() % 254);
            LineKey key;
            key.selector = static_cast<std::uint8_t>(rng() & 0xFF);
            for (auto& k : key.key) k = static_cast<unsigned char>(0x21 + rng() % 94);
            const auto stored = EncodeLine(record, key, PairChoice::Low);
            QVERIFY(stored.has_value());
            QVERIFY(stored->find_first_of("\r\n") == std::string::npos);
            QCOMPARE(bytes(DecodeLine(*stored).value()), bytes(record));
        }
    }

    void databaseNumber_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        for (const char* mark : kMarks) {
            const QString m = QString::fromUtf8(mark);
            auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QString("%1 [%2]").arg(name, m))); };
            row("point") << m << QByteArray("1.5") << true << 1.5;
            row("comma") << m << QByteArray("1,5") << true << 1.5;
            row("blanks around") << m << QByteArray("  -2,25 ") << true << -2.25;
            row("exponent") << m << QByteArray("1.5e2") << true << 150.0;
            row("marker as written") << m << QByteArray("999999") << true << 999999.0;
            row("empty") << m << QByteArray("") << false << 0.0;
            row("hyphen") << m << QByteArray("-") << false << 0.0;
            row("text") << m << QByteArray("n/a") << false << 0.0;
            row("two marks") << m << QByteArray("1,234.5") << false << 0.0;
            row("too large for a double") << m << QByteArray("1e999") << false << 0.0;
        }
    }
    void databaseNumber() {
        QFETCH(QString, mark);
        QFETCH(QByteArray, field);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        MarkGuard guard;
        SetDecimalSeparator(mark.toStdString());
        const auto v = DatabaseNumber(str(field));
        QCOMPARE(v.has_value(), isNumber);
        if (isNumber) QCOMPARE(*v, value);
    }

    // The record line splits at its ";" into at most seven fields, the last
    // taking the rest. (Read literally, the old rule never took a ";" that
    // ends the line and gave the last character of a short line to the
    // density: the rows marked "mended" differ from it.)
    void splitRecordLine_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("cat");
        QTest::addColumn<QByteArray>("prod");
        QTest::addColumn<QList<double>>("numbers");
        const double M = kMissingValue;
        QTest::newRow("well formed") << QByteArray("Fish;Cod;-2.2;3.77;2.05;266;1041") << QByteArray("Fish") << QByteArray("Cod")
                                     << QList<double>{-2.2, 3.77, 2.05, 266, 1041};
        // Old rule: latent heat lost (0), density missing.
        QTest::newRow("mended: empty density keeps the latent heat")
            << QByteArray("Fish;Cod;-2.2;3.77;2.05;266;") << QByteArray("Fish") << QByteArray("Cod")
            << QList<double>{-2.2, 3.77, 2.05, 266, M};
        // Old rule: 0, 0, 0, 0 and a density of 5, the last character.
        QTest::newRow("mended: short line invents no density")
            << QByteArray("Fish;Cod;-1.5") << QByteArray("Fish") << QByteArray("Cod") << QList<double>{-1.5, M, M, M, M};
        // Old rule: name not stored and a density of "d".
        QTest::newRow("mended: category alone") << QByteArray("Fish") << QByteArray("Fish") << QByteArray("")
                                                << QList<double>{M, M, M, M, M};
        // Old rule: 0 in the four middle numbers, density missing.
        QTest::newRow("mended: empty line") << QByteArray("") << QByteArray("") << QByteArray("") << QList<double>{M, M, M, M, M};
        QTest::newRow("density takes the rest") << QByteArray("A;B;1;2;3;4;5;6") << QByteArray("A") << QByteArray("B")
                                                << QList<double>{1, 2, 3, 4, M};
        QTest::newRow("names kept with their blanks") << QByteArray(" A ; B ;1;2;3;4;5") << QByteArray(" A ") << QByteArray(" B ")
                                                      << QList<double>{1, 2, 3, 4, 5};
        QTest::newRow("empty names, comma marks") << QByteArray(";;-1,5;3,5; 2 ;250;1000,5") << QByteArray("") << QByteArray("")
                                                  << QList<double>{-1.5, 3.5, 2, 250, 1000.5};
        QTest::newRow("non-numbers are missing") << QByteArray("A;B;-;x;;999999;  ") << QByteArray("A") << QByteArray("B")
                                                 << QList<double>{M, M, M, M, M};
    }
    void splitRecordLine() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, cat);
        QFETCH(QByteArray, prod);
        QFETCH(QList<double>, numbers);
        MarkGuard guard;
        for (const char* mark : kMarks) {
            SetDecimalSeparator(mark);
            const ProductRecord r = SplitRecordLine(str(line));
            QCOMPARE(bytes(r.Categorie), cat);
            QCOMPARE(bytes(r.Bestanddeel), prod);
            QCOMPARE((QList<double>{r.Vriespunt, r.SHA, r.SHB, r.Latent, r.Densiteit}), numbers);
        }
    }

    // The loader reads the usual plain numbers the short way; every field must
    // come out exactly as DatabaseNumber reads it, sign of zero included, on
    // both sides of that short way's edge.
    void recordNumbersAsDatabaseNumber_data() {
        QTest::addColumn<QByteArray>("field");
        for (const char* f : {"-2.2", "1041", "-0", "0.0", ".5", "5.", "-.5", "007.50", "1,5", "-1,5", "+1.5", " 1.5",
                              "1.5 ", "1e3", "1.5E-2", "inf", "-inf", "nan", "infinity", "0x10", "1.5.", "1..5", "--1",
                              "-", ".", "", "1,2.3", "12345678901234567890123456789012345678901234567890",
                              "0.1000000000000000055511151231257827021181583404541015625"})
            QTest::newRow(*f ? f : "(empty)") << QByteArray(f);
    }
    void recordNumbersAsDatabaseNumber() {
        QFETCH(QByteArray, field);
        MarkGuard guard;
        for (const char* mark : kMarks) {
            SetDecimalSeparator(mark);
            const ProductRecord r = SplitRecordLine(str("A;B;1;2;3;4;" + field));
            const double expected = DatabaseNumber(str(field)).value_or(kMissingValue);
            QVERIFY2(std::memcmp(&r.Densiteit, &expected, sizeof expected) == 0,
                     qPrintable(QString("mark %1: %2 instead of %3").arg(mark).arg(r.Densiteit).arg(expected)));
        }
    }

    // CR LF, an empty line, the last line without its end, and the mended
    // split, read from a file encoded apart from the program's encoder.
    void loadFields() {
        MarkGuard guard;
        for (const char* mark : {".", ","}) {
            SetDecimalSeparator(mark);
            ProductDatabase db;
            const LoadResult result = db.LoadProducts(fixture("fields.dat"));
            QVERIFY(result.loaded);
            QVERIFY2(result.message.empty(), result.message.c_str());
            QVERIFY(db.bProductsLoaded);
            QCOMPARE(db.AantalItems, std::int16_t{7});
            QCOMPARE(db.Products.size(), std::size_t{7});
            const double M = kMissingValue;
            auto numbers = [&](int r) {
                const ProductRecord& p = db.Products[static_cast<std::size_t>(r)];
                return QList<double>{p.Vriespunt, p.SHA, p.SHB, p.Latent, p.Densiteit};
            };
            QCOMPARE(bytes(db.Products[0].Bestanddeel), QByteArray("Cod"));
            QCOMPARE(numbers(0), (QList<double>{-2.2, 3.77, 2.05, 266, 1041}));
            QCOMPARE(numbers(1), (QList<double>{-2.2, 3.77, 2.05, 266, M}));
            QCOMPARE(numbers(2), (QList<double>{-1.5, M, M, M, M}));
            QCOMPARE(bytes(db.Products[3].Categorie), QByteArray(""));
            QCOMPARE(bytes(db.Products[3].Bestanddeel), QByteArray(""));
            QCOMPARE(numbers(3), (QList<double>{M, M, M, M, M}));
            QCOMPARE(numbers(4), (QList<double>{-0.5, 3.93, 2.05, 290, M}));
            QCOMPARE(bytes(db.Products[5].Categorie), QByteArray(" Dairy "));
            QCOMPARE(bytes(db.Products[5].Bestanddeel), QByteArray("Cr\xE8me"));
            QCOMPARE(QString::fromStdString(Cp1252ToUtf8(db.Products[5].Bestanddeel)), QString::fromUtf8("Crème"));
            QCOMPARE(numbers(5), (QList<double>{M, M, M, 150, 1.5}));
            QCOMPARE(bytes(db.Products[6].Bestanddeel), QByteArray("Butter"));
            QCOMPARE(numbers(6), (QList<double>{-1.2, 2.1, 1.3, 53, 911}));
        }
    }

    void lineEndAtEndOfFileMakesNoRecord() {
        ProductDatabase db;
        QVERIFY(db.LoadProducts(fixture("lf.dat")).loaded);
        QCOMPARE(db.AantalItems, std::int16_t{2});
        QCOMPARE(bytes(db.Products[1].Bestanddeel), QByteArray("Hake"));
    }

    void emptyFileIsAnEmptyTable() {
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / kProductsFileName;
        writeFile(file, "");
        ProductDatabase db;
        const LoadResult result = db.LoadProducts(file);
        QVERIFY(result.loaded);
        QVERIFY(result.message.empty());
        QVERIFY(db.bProductsLoaded);
        QCOMPARE(db.AantalItems, std::int16_t{0});
    }

    void loneCarriageReturnEndsALine() {
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / kProductsFileName;
        writeFile(file, "008927ABCDEFGH\r008927ABCDEFGH\r\n\n008927ABCDEFGH");
        ProductDatabase db;
        QVERIFY(db.LoadProducts(file).loaded);
        QCOMPARE(db.AantalItems, std::int16_t{4});  // Hi, Hi, the empty line, Hi
        QCOMPARE(bytes(db.Products[2].Categorie), QByteArray(""));
        QCOMPARE(bytes(db.Products[3].Categorie), QByteArray("Hi"));
    }

    // Undecodable lines are left out and counted; the good lines around them,
    // and a genuinely empty line, still make records.
    void undecodableLinesAreCounted() {
        ProductDatabase db;
        const LoadResult result = db.LoadProducts(fixture("undecodable.dat"));
        QVERIFY(result.loaded);
        QVERIFY(db.bProductsLoaded);
        QCOMPARE(result.undecodableLines, 4);
        QCOMPARE(result.undecodableLineNumbers, (std::vector<long>{2, 3, 4, 5}));
        QCOMPARE(db.AantalItems, std::int16_t{3});
        QCOMPARE(bytes(db.Products[0].Bestanddeel), QByteArray("Cod"));
        QCOMPARE(bytes(db.Products[1].Bestanddeel), QByteArray(""));
        QCOMPARE(bytes(db.Products[2].Bestanddeel), QByteArray("Hake"));
        const QString message = QString::fromStdString(result.message);
        QVERIFY2(message.contains("4 lines") && message.contains("could not be read"), qPrintable(message));
        QVERIFY2(message.contains(QString::fromStdString(fixture("undecodable.dat").lexically_normal().string())), qPrintable(message));
    }

    void overlongLineIsUndecodable() {
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / kProductsFileName;
        writeFile(file, "008927ABCDEFGH\r\n00" + std::string(kMaxStoredLineLength + 100, 'A') + "\r\n008927ABCDEFGH\r\n");
        ProductDatabase db;
        const LoadResult result = db.LoadProducts(file);
        QCOMPARE(result.undecodableLines, 1);
        QCOMPARE(result.undecodableLineNumbers, std::vector<long>{2});
        QCOMPARE(db.AantalItems, std::int16_t{2});
    }

    // The table holds 10001 records; the lines after them are counted, not read.
    void moreLinesThanTheTableHolds() {
        ProductDatabase db;
        const LoadResult result = db.LoadProducts(fixture("oversize.dat"));
        QVERIFY(result.loaded);
        QCOMPARE(db.AantalItems, std::int16_t{10001});
        QCOMPARE(db.Products.size(), std::size_t{10001});
        QCOMPARE(bytes(db.Products.front().Categorie), QByteArray("First"));
        QCOMPARE(bytes(db.Products.back().Categorie), QByteArray("Last"));
        QCOMPARE(db.Products.back().Densiteit, 2.0);
        QCOMPARE(result.linesNotRead, 3L);
        QCOMPARE(result.undecodableLines, 0);
        const QString message = QString::fromStdString(result.message);
        QVERIFY2(message.contains("10001") && message.contains("3 lines"), qPrintable(message));
    }

    void missingFileNamesItsPathAndLoadsLater() {
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / kProductsFileName;
        ProductDatabase db;
        LoadResult result = db.LoadProducts(file);
        QVERIFY(!result.loaded);
        QVERIFY(!db.bProductsLoaded);
        QCOMPARE(db.AantalItems, std::int16_t{0});
        const QString message = QString::fromStdString(result.message);
        QVERIFY2(message.contains("\"ProductsEnc.dat\"") && message.contains(QString::fromStdString(file.string())), qPrintable(message));

        // The next opening of the dialog tries again, and finds it now.
        fs::copy_file(fixture("lf.dat"), file);
        result = db.LoadProducts(file);
        QVERIFY(result.loaded);
        QVERIFY(db.bProductsLoaded);
        QCOMPARE(db.AantalItems, std::int16_t{2});
    }

    void unreadableFileKeepsTheTable() {
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / kProductsFileName;
        fs::create_directory(folder);  // a folder where the file should be
        ProductDatabase db;
        QVERIFY(db.LoadProducts(fixture("lf.dat")).loaded);
        const LoadResult result = db.LoadProducts(folder);
        QVERIFY(!result.loaded);
        const QString message = QString::fromStdString(result.message);
        QVERIFY2(message.contains("could not be read") && message.contains(QString::fromStdString(folder.string())), qPrintable(message));
        QCOMPARE(db.AantalItems, std::int16_t{2});  // what was read before stays
        QCOMPARE(db.Products.size(), std::size_t{2});
    }

    void unreadableByPermission() {
        if (::geteuid() == 0) QSKIP("file permissions do not stop root");
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / kProductsFileName;
        fs::copy_file(fixture("lf.dat"), file);
        fs::permissions(file, fs::perms::none);
        ProductDatabase db;
        const LoadResult result = db.LoadProducts(file);
        QVERIFY(!result.loaded);
        QVERIFY(!db.bProductsLoaded);
        QVERIFY(QString::fromStdString(result.message).contains(QString::fromStdString(file.string())));
    }

    void candidatesInOrder() {
        const auto c = ProductsFileCandidates("/opt/lnc/bin", "share/nitrogen-calculator");
        QCOMPARE(c.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(c[0].string()), QString("/opt/lnc/bin/ProductsEnc.dat"));
        QCOMPARE(QString::fromStdString(c[1].lexically_normal().string()), QString("/opt/lnc/share/nitrogen-calculator/ProductsEnc.dat"));
    }

    void installedLayoutIsFound() {
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        const fs::path bin = root / "bin";
        fs::create_directories(bin);
        fs::create_directories(root / "share" / "nitrogen-calculator");
        const auto candidates = ProductsFileCandidates(bin, "share/nitrogen-calculator");

        ProductDatabase db;
        LoadResult result = db.LoadProducts(candidates);
        QVERIFY(!result.loaded);
        const QString message = QString::fromStdString(result.message);
        QVERIFY2(message.contains(QString::fromStdString((bin / kProductsFileName).string())), qPrintable(message));
        QVERIFY2(message.contains(QString::fromStdString((root / "share/nitrogen-calculator" / kProductsFileName).string())),
                 qPrintable(message));

        fs::copy_file(fixture("lf.dat"), root / "share" / "nitrogen-calculator" / kProductsFileName);
        result = db.LoadProducts(candidates);
        QVERIFY(result.loaded);
        QCOMPARE(db.AantalItems, std::int16_t{2});

        // A file in the application folder comes first.
        fs::copy_file(fixture("fields.dat"), bin / kProductsFileName);
        result = db.LoadProducts(candidates);
        QVERIFY(result.loaded);
        QCOMPARE(db.AantalItems, std::int16_t{7});
    }

    void cp1252ToUtf8_data() {
        QTest::addColumn<QByteArray>("cp1252");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Cod; -2.2") << QString("Cod; -2.2");
        QTest::newRow("latin-1 range") << QByteArray("Cr\xE8me br\xFBl\xE9" "e \xFF") << QString::fromUtf8("Crème brûlée ÿ");
        QTest::newRow("euro and quotes") << QByteArray("\x80 \x93x\x94 \x96 \x9F") << QString::fromUtf8("€ “x” – Ÿ");
        QTest::newRow("undefined codes") << QByteArray("\x81\x8D\x8F\x90\x9D") << QString::fromUtf8("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    }
    void cp1252ToUtf8() {
        QFETCH(QByteArray, cp1252);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Cp1252ToUtf8(str(cp1252))), text);
    }

    // Every defined byte goes to UTF-8 and back; what the code page cannot
    // write, or what is no UTF-8, gives no value.
    void utf8ToCp1252() {
        for (int b = 1; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            const auto back = Utf8ToCp1252(Cp1252ToUtf8(one));
            const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
            if (undefined)
                QVERIFY(!back.has_value());
            else
                QCOMPARE(bytes(back.value()), bytes(one));
        }
        QVERIFY(!Utf8ToCp1252("\xE2\x82").has_value());          // cut short
        QVERIFY(!Utf8ToCp1252("\xC0\xAF").has_value());          // overlong
        QVERIFY(!Utf8ToCp1252("\xE6\xB0\xB4").has_value());      // a character outside the code page
    }
};

QTEST_APPLESS_MAIN(TestProductDatabase)
#include "test_product_database.moc"

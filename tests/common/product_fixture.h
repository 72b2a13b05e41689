#pragma once
// A small product database written for a test: record lines are stored
// scrambled as the program's file holds them, each under its own key.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "product/product_encoder.h"

namespace lnc::test {

// Writes the record lines (Windows-1252 bytes) as ProductsEnc.dat in `dir`;
// returns the file's path.
inline QString WriteProductDatabase(const QString& dir, const std::vector<std::string>& recordLines) {
    const QString path = QDir(dir).filePath("ProductsEnc.dat");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    unsigned n = 0;
    for (const std::string& line : recordLines) {
        LineKey key;
        key.selector = static_cast<std::uint8_t>(37 * n + 11);
        for (std::size_t i = 0; i < key.key.size(); ++i) key.key[i] = static_cast<unsigned char>('A' + (n + 3 * i) % 26);
        auto stored = EncodeLine(line, key, PairChoice::Low);
        if (!stored) qFatal("cannot encode a fixture line");
        file.write(stored->data(), qint64(stored->size()));
        file.write("\r\n");
        ++n;
    }
    return path;
}

// The database of the window tests: two runs of "Meat", a product with missing
// values, a blank category, and a name that comes twice.
inline std::vector<std::string> SmallDatabase() {
    return {
        "Meat;Beef, lean;-1.7;3.52;2.14;233;1070",
        "Meat;Chicken;-2.8;3.32;1.77;247;1050",
        "Fish;Cod;-2.2;3.76;2.14;266;1052",
        "Fish;Salmon; - ;3.62;2.09;248;",
        "Meat;Pork;-2.2;2.91;1.8;200;1040",
        "   ;Ghost;1;1;1;1;1",
        "Fish;Chicken;-1;3;2;250;1000",
    };
}

}  // namespace lnc::test

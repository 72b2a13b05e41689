// The program is built in layers (docs/architecture.md): a source file may
// include headers of its own layer and of the layers below it, never of a
// layer above. This test reads every source under src/ and holds each of its
// includes to the table below; a file in no layer fails too, so that a new
// folder is given its place.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Folders of src/ from the bottom layer to the top. A file belongs to the
// longest folder that holds it ("wizard/ui/frm_main.cpp" to "wizard/ui").
struct Layer {
    const char* folder;
    int rank;
};
constexpr Layer kLayers[] = {
    {"ground", 0},  {"project", 1},    {"product", 2},    {"wizard", 3},    {"calc", 4},  {"results", 5},
    {"widgets", 6}, {"product/ui", 7}, {"results/ui", 8}, {"wizard/ui", 9}, {"app", 10},
};

const QString kSourceRoot = QStringLiteral(LNC_SOURCE_DIR "/src/");

// The layer of a path relative to src/, or none.
const Layer* LayerOf(const QString& path) {
    const Layer* found = nullptr;
    for (const Layer& layer : kLayers) {
        const QString folder = QString::fromLatin1(layer.folder) + '/';
        if (path.startsWith(folder) && (!found || qstrlen(layer.folder) > qstrlen(found->folder))) found = &layer;
    }
    return found;
}

}  // namespace

class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void includesPointDown_data();
    void includesPointDown();
};

void TestLayers::includesPointDown_data() {
    QTest::addColumn<QString>("file");
    QDirIterator it(kSourceRoot, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << it.next().mid(kSourceRoot.size());
    files.sort();
    QVERIFY(files.size() > 20);
    for (const QString& file : files) QTest::newRow(qPrintable(file)) << file;
}

void TestLayers::includesPointDown() {
    QFETCH(QString, file);
    const Layer* own = LayerOf(file);
    QVERIFY2(own, qPrintable(file + " lies in no layer: add its folder to the table of layers"));

    QFile source(kSourceRoot + file);
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Text));
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList upward;
    for (auto match = include.globalMatch(QString::fromUtf8(source.readAll())); match.hasNext();) {
        const QString header = match.next().captured(1);
        // Headers of the program name their layer ("calc/driver.h"); the
        // others are made by the build (a form's ui_*.h, a .moc) for the
        // file's own folder.
        if (!QFile::exists(kSourceRoot + header)) continue;
        const Layer* layer = LayerOf(header);
        if (!layer || layer->rank > own->rank)
            upward << QStringLiteral("%1 (layer %2) includes %3 (layer %4)")
                          .arg(file, own->folder, header, layer ? layer->folder : "none");
    }
    QVERIFY2(upward.isEmpty(), qPrintable(upward.join('\n')));
}

QTEST_GUILESS_MAIN(TestLayers)
#include "test_layers.moc"

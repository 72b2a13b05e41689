// The drawing module as the program opens it: found in the first folder that
// holds it, and when it is missing, damaged or of another build, a plain
// message instead of pictures and printing.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "app/ui/drawing_module.h"

using namespace lnc;
using namespace lnc::ui;

class TestDrawingModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unusableModuleIsExplained_data();
    void unusableModuleIsExplained();
    void firstFolderHoldingItWins();
    void programsModuleDrawsTheArtwork();

private:
    QTemporaryDir tmp_;
    QString empty_, damaged_;
};

void TestDrawingModule::initTestCase() {
    QVERIFY(tmp_.isValid());
    empty_ = tmp_.filePath("empty");
    damaged_ = tmp_.filePath("damaged");
    QVERIFY(QDir().mkpath(empty_));
    QVERIFY(QDir().mkpath(damaged_));
    // A file of the module's name that is no library at all, as a broken
    // download or a full disk leaves it.
    QFile file(QDir(damaged_).filePath(DrawingModuleFileName()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\x7f'));
}

void TestDrawingModule::unusableModuleIsExplained_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("start");

    const QString again = " Please install the program again.";
    QTest::newRow("in none of the folders")
        << QStringList{empty_, tmp_.filePath("no such folder")}
        << "The program's drawing part (" + DrawingModuleFileName() + ") is missing from its installation." + again;
    QTest::newRow("not a library")
        << QStringList{damaged_}
        << "The program's drawing part (" + QDir::toNativeSeparators(QDir(damaged_).filePath(DrawingModuleFileName())) +
               ") could not be loaded: ";
    QTest::newRow("another build")
        << QStringList{QStringLiteral(LNC_FOREIGN_DRAWING_MODULE_DIR)}
        << "The program's drawing part (" +
               QDir::toNativeSeparators(QDir(LNC_FOREIGN_DRAWING_MODULE_DIR).filePath(DrawingModuleFileName())) +
               ") belongs to another version of the program." + again;
}

void TestDrawingModule::unusableModuleIsExplained() {
    QFETCH(QStringList, folders);
    QFETCH(QString, start);
    QString error;
    QVERIFY(!LoadDrawingModule(folders, &error));
    QVERIFY2(error.startsWith(start), qPrintable(error));
    QVERIFY2(error.endsWith("Please install the program again."), qPrintable(error));
    // And without a place for the reason, just as safely.
    QVERIFY(!LoadDrawingModule(folders, nullptr));
}

void TestDrawingModule::firstFolderHoldingItWins() {
    // A damaged module is reported, not passed over for another copy further on.
    QString error;
    QVERIFY(!LoadDrawingModule({empty_, damaged_, QCoreApplication::applicationDirPath()}, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(damaged_)), qPrintable(error));
    error.clear();
    QVERIFY(LoadDrawingModule({empty_, QCoreApplication::applicationDirPath(), damaged_}, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestDrawingModule::programsModuleDrawsTheArtwork() {
    QString error;
    const DrawingApi* drawing = Drawing(&error);
    QVERIFY2(drawing, qPrintable(error));
    QCOMPARE(Drawing(), drawing);  // opened once

    const QString emblem = ":/resources/emblem.svg";
    const QSizeF size = drawing->svgDefaultSize(emblem);
    QVERIFY(!size.isEmpty());
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QVERIFY(drawing->renderSvg(emblem, painter, QRectF(0, 0, 64, 64)));
    }
    QVERIFY(qAlpha(image.pixel(32, 32)) > 0);

    // Artwork that is not there: nothing drawn, and no stand-in size.
    QVERIFY(drawing->svgDefaultSize(":/resources/no such picture.svg").isEmpty());
    QImage untouched(8, 8, QImage::Format_ARGB32_Premultiplied);
    untouched.fill(Qt::transparent);
    {
        QPainter painter(&untouched);
        QVERIFY(!drawing->renderSvg(":/resources/no such picture.svg", painter, QRectF(0, 0, 8, 8)));
    }
    QCOMPARE(untouched.pixel(4, 4), 0u);
}

QTEST_MAIN(TestDrawingModule)
#include "test_drawing_module.moc"

// The program's message boxes are wide enough for their whole title, however
// short their text.

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include "app/start_up.h"
#include "ground/company.h"
#include "widgets/message_box.h"

using namespace lnc;

// ShowMessage opens a modal box. A zero-delay timer, queued beforehand, runs inside that box's
// event loop, records its size, title and name, and then accepts it.
class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void wideEnoughForTheTitle_data() {
        QTest::addColumn<QString>("text");
        // A short text makes the title set the box's width.
        QTest::newRow("a short text") << "Enter Numeric Value.";
        QTest::newRow("a long text") << QString("The field \"Total length\" on the page \"Installation Properties\" is "
                                                "-80, but it must be 0 or more.");
    }
    void wideEnoughForTheTitle() {
        QFETCH(QString, text);
        int width = 0;
        QString title, name;
        // The timer must be queued before ShowMessage, because ShowMessage does not return until
        // the box is closed.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            width = box->width();
            title = box->windowTitle();
            name = box->objectName();
            // Accepting the box closes it so that ShowMessage returns and the checks below can
            // run.
            box->accept();
        });
        ui::ShowMessage(nullptr, QMessageBox::Critical, text, "msgTest");
        QCOMPARE(title, QString(company::kProgramTitle));
        QCOMPARE(name, QString("msgTest"));
        QFont bold = QApplication::font();
        bold.setBold(true);
        // TitleWidth must leave room beyond the bare bold advance of the title.
        QVERIFY(ui::TitleWidth(title) > QFontMetrics(bold).horizontalAdvance(title));
        QVERIFY2(width >= ui::TitleWidth(title), qPrintable(QString("%1 < %2").arg(width).arg(ui::TitleWidth(title))));
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"

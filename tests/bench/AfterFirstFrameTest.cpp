// Work put off until the first frame: it waits for a paint, and what was given before it runs in the order
// given (the start-up benchmark's report first, then the window icon and the font check).
#include "bench/AfterFirstFrame.h"

#include <QWidget>
#include <QtTest>

class AfterFirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void runsAfterThePaintInTheOrderGiven() {
        QStringList ran;
        for (const char* name : {"report", "icon", "fonts"})
            AfterFirstFrame(qApp, [&ran, name] { ran << QLatin1String(name); });
        QCoreApplication::processEvents();
        QCOMPARE(ran, QStringList());
        QWidget window;
        window.resize(100, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(ran, (QStringList{"report", "icon", "fonts"}));

        // Given after that frame, an action waits for the next paint.
        AfterFirstFrame(qApp, [&ran] { ran << QStringLiteral("later"); });
        QCoreApplication::processEvents();
        QCOMPARE(ran.size(), 3);
        window.update();
        QTRY_COMPARE(ran.size(), 4);
    }
};

QTEST_MAIN(AfterFirstFrameTest)
#include "AfterFirstFrameTest.moc"

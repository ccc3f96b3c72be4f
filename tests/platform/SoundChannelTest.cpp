// The sound channel is a module loaded at the first sound to play: a lab window opens without the audio
// libraries, and the first sound brings them in.
#include "platform/Sound.h"
#include "solutions/SolutionForm.h"

#include <QFile>
#include <QtTest>

namespace {

// What the process has mapped, as the system sees it.
QString MappedFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLocal8Bit(maps.readAll());
}

} // namespace

class SoundChannelTest : public QObject {
    Q_OBJECT

private slots:
    void theAudioLibrariesComeWithTheFirstSound() {
        QVERIFY(MappedFiles().contains(QStringLiteral("libQt6Widgets")));
        {
            TSolutionForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            PlaySound(nullptr); // stopping before anything played loads nothing
        }
        QVERIFY(!MappedFiles().contains(QStringLiteral("libQt6Multimedia")));
        QVERIFY(!MappedFiles().contains(QStringLiteral(LABS_SOUND_CHANNEL_NAME)));

        PlaySound("pourliq.wav");
        const QString module = SoundChannelModule();
        QCOMPARE(QFileInfo(module).fileName(), QStringLiteral(LABS_SOUND_CHANNEL_NAME));
        QVERIFY(MappedFiles().contains(QStringLiteral("libQt6Multimedia")));
        PlaySound(nullptr);
    }
};

QTEST_MAIN(SoundChannelTest)
#include "SoundChannelTest.moc"

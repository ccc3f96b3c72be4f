// The looping sound channel over Qt Multimedia, built as a module of its own.
#include "SoundChannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// Parented to the application, which may be gone before the channel is.
QPointer<QSoundEffect>& Effect() {
    static QPointer<QSoundEffect> effect;
    return effect;
}

// Qt's sample loader can deadlock when the program ends while a sound is still being loaded, so the
// application waits a moment for the load to finish before it goes.
void FinishLoading() {
    QSoundEffect* effect = Effect();
    if (!effect) return;
    const QDeadlineTimer deadline(2000);
    while (effect->status() == QSoundEffect::Loading && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class TEffectSound : public TSoundService {
public:
    void PlayLooping(const QString& location) override {
        // Made only when there is something to play, so a silent program never opens the audio device.
        if (!Effect()) {
            Effect() = new QSoundEffect(QCoreApplication::instance());
            Effect()->setLoopCount(QSoundEffect::Infinite);
            qAddPostRoutine(FinishLoading);
        }
        QSoundEffect* effect = Effect();
        const QUrl source = location.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + location)
                                                                  : QUrl::fromLocalFile(location);
        if (effect->source() != source) {
            effect->stop();
            effect->setSource(source);
        }
        effect->play();
    }
    void Stop() override {
        if (Effect()) Effect()->stop();
    }
};

} // namespace

TSoundService* OpenLabSoundChannel() {
    static TEffectSound channel;
    return &channel;
}

// The looping sound channel over Qt Multimedia, built as a module of its own.
#include "SoundChannel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class TEffectSound : public TSoundService {
public:
    void PlayLooping(const QString& location) override {
        // Made only when there is something to play, so a silent program never opens the audio device.
        if (!FEffect) {
            FEffect = new QSoundEffect(QCoreApplication::instance());
            FEffect->setLoopCount(QSoundEffect::Infinite);
        }
        const QUrl source = location.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + location)
                                                                  : QUrl::fromLocalFile(location);
        if (FEffect->source() != source) {
            FEffect->stop();
            FEffect->setSource(source);
        }
        FEffect->play();
    }
    void Stop() override {
        if (FEffect) FEffect->stop();
    }

private:
    // Parented to the application, which may be gone before this channel is.
    QPointer<QSoundEffect> FEffect;
};

} // namespace

TSoundService* OpenLabSoundChannel() {
    static TEffectSound channel;
    return &channel;
}

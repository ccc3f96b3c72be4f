// The looping sound channel over Qt Multimedia, the file search and the recorder for tests.
#include "Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class TEffectSound : public TSoundService {
public:
    void PlayLooping(const QString& fileName) override {
        const QString path = FindSoundFile(fileName);
        if (path.isEmpty()) {
            Stop();
            return;
        }
        // Made only when there is something to play, so a silent program never opens the audio device.
        if (!FEffect) {
            FEffect = new QSoundEffect(QCoreApplication::instance());
            FEffect->setLoopCount(QSoundEffect::Infinite);
        }
        const QUrl source = QUrl::fromLocalFile(path);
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
    // Parented to the application, which may be gone before this service is.
    QPointer<QSoundEffect> FEffect;
};

TSoundService*& Current() {
    static TSoundService* current = nullptr;
    return current;
}

} // namespace

TSoundService& Sound() {
    static TEffectSound effect;
    return Current() ? *Current() : effect;
}

void SetSoundService(TSoundService* service) {
    Current() = service;
}

void PlaySound(const char* fileName) {
    if (fileName && *fileName)
        Sound().PlayLooping(QString::fromUtf8(fileName));
    else
        Sound().Stop();
}

QString FindSoundFile(const QString& fileName) {
    if (fileName.isEmpty()) return QString();
    QStringList folders{QDir::currentPath()};
    if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), fileName);
        if (file.isFile()) return file.absoluteFilePath();
    }
    return QString();
}

void TSoundRecorder::PlayLooping(const QString& fileName) {
    Log << QStringLiteral("play ") + fileName;
    Playing = fileName;
}

void TSoundRecorder::Stop() {
    Log << QStringLiteral("stop");
    Playing.clear();
}

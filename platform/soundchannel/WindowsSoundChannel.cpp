// The looping sound channel over the system's own WAV playback, the sound channel module on Windows.
#include "SoundChannel.h"

#include <QFile>

#include <windows.h>

// After windows.h, whose types it uses.
#include <mmsystem.h>

namespace {

class TSystemSound : public TSoundService {
public:
    // The file is read into memory first, so a path and an embedded copy (":/...") play alike; the bytes
    // are kept while they loop, since the system plays from them in place.
    void PlayLooping(const QString& location) override {
        if (location == FLocation) return;
        QFile file(location);
        QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        Stop();
        if (bytes.isEmpty()) return;
        FBytes = std::move(bytes);
        if (PlaySoundW(reinterpret_cast<LPCWSTR>(FBytes.constData()), nullptr,
                       SND_MEMORY | SND_ASYNC | SND_LOOP | SND_NODEFAULT))
            FLocation = location;
    }
    // Stopping waits until the system lets go of the bytes, so they can be freed after it.
    void Stop() override {
        PlaySoundW(nullptr, nullptr, 0);
        FLocation.clear();
        FBytes.clear();
    }

private:
    QString FLocation;
    QByteArray FBytes;
};

} // namespace

TSoundService* OpenLabSoundChannel() {
    static TSystemSound channel;
    return &channel;
}

// The program's one looping sound channel. Starting a sound replaces whatever plays; stopping stops it
// whoever started it. A missing or undecodable file, or no audio device, is silence.
#pragma once

#include <QString>
#include <QStringList>

class TSoundService {
public:
    virtual ~TSoundService() = default;
    virtual void PlayLooping(const QString& fileName) = 0;
    virtual void Stop() = 0;
};

// The service in force; Qt Multimedia unless another one was set. The caller keeps ownership.
TSoundService& Sound();
void SetSoundService(TSoundService* service);

// As the items call it: a bare file name starts it looping, none stops it.
void PlaySound(const char* fileName);

// Where a bare sound file name is looked for: the current folder, then beside the executable. Empty when
// neither has it.
QString FindSoundFile(const QString& fileName);

// Records what was asked of the channel, for tests: "play NAME" and "stop" lines, and what plays now.
class TSoundRecorder : public TSoundService {
public:
    void PlayLooping(const QString& fileName) override;
    void Stop() override;
    QStringList Log;
    QString Playing; // empty when silent
};

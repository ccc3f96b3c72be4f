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

// The service in force; the program's own sound channel unless another one was set. The caller keeps
// ownership. The channel and the audio libraries behind it are loaded at the first sound there is to
// play, so a program starts without them; where the channel cannot be loaded the program is silent.
TSoundService& Sound();
void SetSoundService(TSoundService* service);

// As the items call it: a bare file name starts it looping, none stops it.
void PlaySound(const char* fileName);

// Where a bare sound file name is looked for, in this order: the current folder, beside the executable,
// the installed data folder (found from the executable's place, then at its configured place), and last
// the copies embedded in the program (":/sounds").
QStringList SoundFolders();
// The first folder that has the file, as a path (":/sounds/..." for the embedded copy); empty when none.
QString FindSoundFile(const QString& fileName, const QStringList& folders);
QString FindSoundFile(const QString& fileName);

// Where the sound channel module was loaded from, loading it now if it was not; empty when it cannot be.
QString SoundChannelModule();

// Records what was asked of the channel, for tests: "play NAME" and "stop" lines, and what plays now.
class TSoundRecorder : public TSoundService {
public:
    void PlayLooping(const QString& fileName) override;
    void Stop() override;
    QStringList Log;
    QString Playing; // empty when silent
};

// The looping sound channel loaded when first needed, the file search and the recorder for tests.
#include "Sound.h"

#include "platform/soundchannel/SoundChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// Beside the executable (the build tree, a copied program), then where the files are installed, found
// from the executable's place and then at the configured place.
QStringList InstalledFolders(const QString& fromExecutable, const QString& configured) {
    QStringList folders;
    if (QCoreApplication::instance()) {
        const QString here = QCoreApplication::applicationDirPath();
        folders << here << QDir::cleanPath(here + QLatin1Char('/') + fromExecutable);
    }
    folders << configured;
    return folders;
}

// The folders the channel module may be in.
QStringList ChannelFolders() {
    QStringList folders =
        InstalledFolders(QStringLiteral(LABS_BIN_TO_MODULE_DIR), QStringLiteral(LABS_MODULE_DIR));
    folders.removeDuplicates();
    return folders;
}

class TLoadedChannel {
public:
    // The module's own channel, or none; tried once.
    TSoundService* Get() {
        if (FTried) return FChannel;
        FTried = true;
        for (const QString& folder : ChannelFolders()) {
            // Never unloaded: the audio libraries keep threads and caches until the program ends.
            QLibrary library(QDir(folder).filePath(QStringLiteral(LABS_SOUND_CHANNEL_NAME)));
            if (!library.load()) continue;
            const auto open = reinterpret_cast<TOpenSoundChannel>(library.resolve(SoundChannelEntry));
            if (!open) continue;
            FChannel = open();
            FPath = library.fileName();
            break;
        }
        return FChannel;
    }
    TSoundService* Loaded() const { return FChannel; }
    QString Path() const { return FPath; }

private:
    bool FTried = false;
    TSoundService* FChannel = nullptr;
    QString FPath;
};

TLoadedChannel& Channel() {
    static TLoadedChannel channel;
    return channel;
}

class TLazySound : public TSoundService {
public:
    void PlayLooping(const QString& fileName) override {
        const QString path = FindSoundFile(fileName);
        if (path.isEmpty()) {
            Stop();
            return;
        }
        if (TSoundService* channel = Channel().Get()) channel->PlayLooping(path);
    }
    // Nothing can play before the channel is loaded, so stopping never loads it.
    void Stop() override {
        if (TSoundService* channel = Channel().Loaded()) channel->Stop();
    }
};

TSoundService*& Current() {
    static TSoundService* current = nullptr;
    return current;
}

} // namespace

TSoundService& Sound() {
    static TLazySound lazy;
    return Current() ? *Current() : lazy;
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

QStringList SoundFolders() {
    QStringList folders{QDir::currentPath()};
    folders << InstalledFolders(QStringLiteral(LABS_BIN_TO_SOUND_DIR), QStringLiteral(LABS_SOUND_DIR))
            << QStringLiteral(":/sounds");
    folders.removeDuplicates();
    return folders;
}

QString FindSoundFile(const QString& fileName, const QStringList& folders) {
    if (fileName.isEmpty()) return QString();
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), fileName);
        if (file.isFile())
            return folder.startsWith(QLatin1Char(':')) ? file.filePath() : file.absoluteFilePath();
    }
    return QString();
}

QString FindSoundFile(const QString& fileName) {
    return FindSoundFile(fileName, SoundFolders());
}

QString SoundChannelModule() {
    Channel().Get();
    return Channel().Path();
}

void TSoundRecorder::PlayLooping(const QString& fileName) {
    Log << QStringLiteral("play ") + fileName;
    Playing = fileName;
}

void TSoundRecorder::Stop() {
    Log << QStringLiteral("stop");
    Playing.clear();
}

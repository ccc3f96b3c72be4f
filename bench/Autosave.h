// TAutosave: the lab window's bench kept by itself in the program's state folder, so that nothing is lost
// when the program is killed: after every finished action, once a second while something pours and at a
// normal close, through the bench file's writer, whole or not at all. A mark in the folder tells a normal
// close from a kill; a lock keeps a second window of the same lab from writing over the first one's.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;
class TChildForm;
class TTimer;
class TTimerService;

class TAutosave : public QObject {
public:
    static constexpr int PourIntervalMs = 1000;

    // Takes the folder's lock (making the folder); without it, it keeps nothing and offers nothing. The
    // pour's writes come from the timers given, which must never tick inside a beat of the bench.
    TAutosave(TChildForm& form, const QString& folder, TTimerService& timers);

    bool Kept() const { return FLock.isLocked(); }
    QString Path() const { return FPath; }
    // As the folder was found: a bench kept from before, and whether that program was closed normally.
    bool Found() const { return FFound; }
    bool ClosedCleanly() const { return FClosedCleanly; }

    // At the start, when no file was given: the bench kept from before, brought back as AtStart says (and
    // asked about after a kill); one that does not open is told, set aside, and the bench stays empty.
    void Offer();
    // From now on the bench is kept: the program marked running and the bench written at once.
    void Start();
    // After the window's undo history looked at the bench: changed after a finished action, undo or
    // redo; while something pours, one write a second, and none at rest.
    void Checked(bool changed, bool pouring);
    // A normal close: the bench written once more, and the mark taken away.
    void Close();

    int Writes() const { return FWrites; }
    bool Waiting() const { return FTimer != nullptr; }

private:
    void Write();
    // A kept bench that did not open: moved aside, never offered again.
    void SetAside();

    TChildForm& FForm;
    TTimerService& FTimers;
    QString FPath;
    QString FMark;
    QLockFile FLock;
    std::unique_ptr<TTimer> FTimer;
    bool FFound = false;
    bool FClosedCleanly = true;
    bool FStarted = false;
    int FWrites = 0;
};

namespace Autosave {

enum class TAtStart { Empty, Ask, Restore };

// What a program does with a bench kept from before, when no file was given on the command line: after a
// kill it asks; after a normal close it brings it back only when the teacher chose so.
TAtStart AtStart(bool found, bool closedCleanly, bool comesBack);

// The teacher's choice, remembered: the bench comes back at every start, not only after a kill.
bool ComesBack();
void SetComesBack(bool comesBack);

// "Να επανέλθει ο πάγκος;": Return brings it back, Escape starts empty.
bool AskToRestore(QWidget* parent);

} // namespace Autosave

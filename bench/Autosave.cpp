// The autosave: when it writes, the running mark, the lock, the start's decision and its question.
#include "Autosave.h"

#include "BenchFileActions.h"
#include "ChildForm.h"
#include "LabSettings.h"
#include "UndoHistory.h"

#include "platform/Messages.h"
#include "platform/Timers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

// Ties the kept copy of the bench to the window's life. The constructor takes the lock and notes
// what the folder held, Offer may bring that copy back, Start sets the mark and begins writing,
// Checked writes after changes and runs the pour's timer, and Close writes once more and removes
// the mark. Offer has to come before Start, whose first write replaces the kept bench. Without the
// lock Start returns early, and Checked and Close do nothing until Start has gone through.
TAutosave::TAutosave(TChildForm& form, const QString& folder, TTimerService& timers)
    : QObject(&form), FForm(form), FTimers(timers),
      FPath(folder + QStringLiteral("/bench.") + TBenchFileActions::Extension(form.Setup().Lab)),
      FMark(folder + QStringLiteral("/running")), FLock(folder + QStringLiteral("/lock")) {
    // Held for as long as the window is open: never stale by age, only when its program is gone.
    FLock.setStaleLockTime(0);
    if (!QDir().mkpath(folder) || !FLock.tryLock(0)) return;
    // Both are read before Start makes the mark and writes the bench; later they would describe
    // this run, not the last one.
    FFound = QFile::exists(FPath);
    FClosedCleanly = !QFile::exists(FMark);
}

void TAutosave::Offer() {
    if (!Kept()) return;
    const Autosave::TAtStart atStart = Autosave::AtStart(FFound, FClosedCleanly, Autosave::ComesBack());
    if (atStart == Autosave::TAtStart::Empty) return;
    if (atStart == Autosave::TAtStart::Ask && !Autosave::AskToRestore(&FForm)) return;
    const QString problem = FForm.FileActions()->Restore(FPath);
    if (problem.isEmpty()) return;
    SetAside();
    ShowMessage(problem);
}

void TAutosave::Start() {
    if (!Kept()) return;
    QFile mark(FMark);
    (void)mark.open(QIODevice::WriteOnly);
    FStarted = true;
    Write();
    // Checked ignores calls made before FStarted is set, so a pour already seen by then gets its
    // timer here.
    Checked(false, FForm.Undo()->PourSeen());
}

void TAutosave::Checked(bool changed, bool pouring) {
    if (!FStarted) return;
    if (changed) Write();
    if (!pouring)
        FTimer.reset();
    else if (!FTimer)
        FTimer = FTimers.CreateTimer(PourIntervalMs, [this] {
            // Written before the check, so the tick that finds the pour over still keeps its final
            // state.
            Write();
            if (!FForm.Undo()->PourSeen()) FTimer.reset();
        });
}

void TAutosave::Close() {
    if (!FStarted) return;
    FTimer.reset();
    Write();
    FStarted = false;
    // The mark goes last: a kill during the final write leaves it, and the next start asks.
    QFile::remove(FMark);
}

void TAutosave::SetAside() {
    const QString aside = FPath + QStringLiteral(".unreadable");
    // QFile::rename does not overwrite, so an earlier file set aside is removed first. If the
    // rename fails, the kept bench is deleted so that the next start does not find it.
    QFile::remove(aside);
    if (!QFile::rename(FPath, aside)) QFile::remove(FPath);
    FFound = false;
}

// A write that fails leaves the last one whole; the pupil is not interrupted for it.
void TAutosave::Write() {
    if (!FForm.Bench()) return;
    ++FWrites;
    (void)TBenchFileActions::WriteWhole(FPath, FForm.FileActions()->Bytes());
}

namespace Autosave {

namespace {
const QString ComesBackKey = QStringLiteral("benchComesBack");
}

TAtStart AtStart(bool found, bool closedCleanly, bool comesBack) {
    if (!found) return TAtStart::Empty;
    // After a kill the answer is Ask whatever the setting: (true, false, true) and (true, false,
    // false) both give it.
    if (!closedCleanly) return TAtStart::Ask;
    return comesBack ? TAtStart::Restore : TAtStart::Empty;
}

bool ComesBack() {
    return LabSettings().value(ComesBackKey, false).toBool();
}

void SetComesBack(bool comesBack) {
    LabSettings().setValue(ComesBackKey, comesBack);
}

bool AskToRestore(QWidget* parent) {
    const auto text = [](const char* source) { return QCoreApplication::translate("TAutosave", source); };
    // Titled, as every window of the program, by the application's name.
    QMessageBox box(QMessageBox::Question, QString(),
                    text(QT_TRANSLATE_NOOP("TAutosave", "Να επανέλθει ο πάγκος;")), QMessageBox::NoButton,
                    parent);
    box.setInformativeText(text(QT_TRANSLATE_NOOP(
        "TAutosave", "Το πρόγραμμα σταμάτησε απότομα την προηγούμενη φορά· ο πάγκος του κρατήθηκε.")));
    box.setObjectName(QStringLiteral("RestoreQuestion"));
    QPushButton* restore =
        box.addButton(text(QT_TRANSLATE_NOOP("TAutosave", "Επαναφορά")), QMessageBox::AcceptRole);
    QPushButton* empty =
        box.addButton(text(QT_TRANSLATE_NOOP("TAutosave", "Άδειος πάγκος")), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(empty);
    box.exec();
    return box.clickedButton() == restore;
}

} // namespace Autosave

// Saving and opening the lab window's bench: shortcuts, dialogs, the atomic write and the whole read.
#include "BenchFileActions.h"

#include "BenchSnapshot.h"
#include "ChildForm.h"

#include "platform/BenchView.h"
#include "platform/Messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QScrollBar>

TBenchFileActions::TBenchFileActions(TChildForm& form) : QObject(&form), FForm(form) {
    const auto add = [this](QKeySequence::StandardKey key, void (TBenchFileActions::*act)()) {
        auto* action = new QAction(&FForm);
        action->setShortcuts(key);
        connect(action, &QAction::triggered, this, act);
        FForm.addAction(action);
    };
    add(QKeySequence::Save, &TBenchFileActions::Save);
    add(QKeySequence::SaveAs, &TBenchFileActions::SaveAs);
    add(QKeySequence::Open, &TBenchFileActions::Open);
}

QString TBenchFileActions::Extension(TLab lab) {
    return lab == TLab::Solutions ? QStringLiteral("solution") : QStringLiteral("miscibil");
}

QString TBenchFileActions::Filter(TLab lab) {
    return BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "Πάγκοι του εργαστηρίου (*.%1)")).arg(Extension(lab));
}

QByteArray TBenchFileActions::Bytes() const {
    TBenchSnapshot snapshot = TakeSnapshot(*FForm.Bench(), FForm.Setup().Lab, FForm.Zoom());
    snapshot.Notebook = FForm.Notebook().Page();
    return WriteBenchFile(snapshot);
}

QString TBenchFileActions::WriteWhole(const QString& path, const QByteArray& bytes) {
    // Written beside the old file and put in its place only when whole: a crash or a full disk on the way
    // leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "Ο πάγκος δεν αποθηκεύτηκε στο «%1»: %2."))
            .arg(path, file.errorString());
    return {};
}

QString TBenchFileActions::SaveTo(const QString& path) {
    if (!FForm.Bench()) return {};
    const QString problem = WriteWhole(path, Bytes());
    if (problem.isEmpty()) FPath = path;
    return problem;
}

QString TBenchFileActions::OpenFrom(const QString& path) {
    const QString problem = Restore(path);
    if (problem.isEmpty()) FPath = path;
    return problem;
}

QString TBenchFileActions::Restore(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BenchFileText(QT_TRANSLATE_NOOP("BenchFile", "Το αρχείο «%1» δεν ανοίγει: %2."))
            .arg(path, file.errorString());
    // One byte past the largest file is enough to tell it is too large.
    const QByteArray bytes = file.read(BenchFile::MaxBytes + 1);
    TBenchSnapshot snapshot;
    QString problem;
    if (!ReadBenchFile(bytes, FForm.Setup().Lab, snapshot, problem)) return problem;
    auto* view = new TBenchView(&FForm);
    view->hide();
    problem = LayOut(snapshot, FForm.Setup(), *view->Bench());
    if (!problem.isEmpty()) {
        delete view;
        return problem;
    }
    FForm.ReplaceBench(view);
    FForm.Notebook().TurnTo(snapshot.Notebook.value_or(TNotebook::TPage()));
    ResumeAfterOpen(*view->Bench());
    FForm.SetZoom(snapshot.Zoom);
    // The scroll bars take the origin only once what the window queued while it took the new view (its
    // layout, the bench's size) has been delivered: until then a scroll bar that appears on one side keeps
    // the other's range short.
    QCoreApplication::sendPostedEvents();
    view->horizontalScrollBar()->setValue(snapshot.Origin.x * view->Zoom());
    view->verticalScrollBar()->setValue(snapshot.Origin.y * view->Zoom());
    return {};
}

void TBenchFileActions::Tell(const QString& problem) {
    if (!problem.isEmpty()) ShowMessage(problem);
}

void TBenchFileActions::Save() {
    if (FPath.isEmpty())
        SaveAs();
    else
        Tell(SaveTo(FPath));
}

void TBenchFileActions::SaveAs() {
    QString path = QFileDialog::getSaveFileName(&FForm, QString(), FPath, Filter(FForm.Setup().Lab));
    if (path.isEmpty()) return;
    const QString suffix = QLatin1Char('.') + Extension(FForm.Setup().Lab);
    if (!path.endsWith(suffix)) path += suffix;
    Tell(SaveTo(path));
}

void TBenchFileActions::Open() {
    const QString path = QFileDialog::getOpenFileName(&FForm, QString(), FPath, Filter(FForm.Setup().Lab));
    if (!path.isEmpty()) OpenAndTell(path);
}

void TBenchFileActions::OpenAndTell(const QString& path) {
    Tell(OpenFrom(path));
}

// TBenchFileActions: keeping a lab window's bench in a file: Ctrl+S, Ctrl+Shift+S and Ctrl+O with Qt's
// file dialogs, each lab with its own extension; a file is written whole or not at all, and read whole
// onto a bench nobody sees before that bench takes the place of the one shown.
#pragma once

#include "LabNaming.h"

#include <QObject>
#include <QString>

class TChildForm;

class TBenchFileActions : public QObject {
public:
    // Adds its shortcuts to the window.
    explicit TBenchFileActions(TChildForm& form);

    // The lab's file extension, without its dot, and the dialogs' filter.
    static QString Extension(TLab lab);
    static QString Filter(TLab lab);

    // The problem in the program's language, or empty once it is done. Both keep the path for Ctrl+S;
    // a file that does not open leaves the bench and the path as they were.
    QString SaveTo(const QString& path);
    QString OpenFrom(const QString& path);
    // The bench from a file the program keeps for itself (the autosave): the path is not kept for Ctrl+S.
    QString Restore(const QString& path);

    // The bench shown, as the file's bytes.
    QByteArray Bytes() const;
    // Written beside the file and put in its place only when whole; the problem in the program's
    // language, or empty.
    static QString WriteWhole(const QString& path, const QByteArray& bytes);
    // The file last saved or opened; empty for a bench never kept.
    QString Path() const { return FPath; }

    // The same with the dialogs, a problem told in a message box.
    void Save();
    void SaveAs();
    void Open();
    void OpenAndTell(const QString& path);

private:
    void Tell(const QString& problem);

    TChildForm& FForm;
    QString FPath;
};

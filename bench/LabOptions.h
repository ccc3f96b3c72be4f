// TLabOptions: what the command line of either lab asks for, read before there is a window or a display.
#pragma once

#include <QString>
#include <QStringList>

struct TLabOptions {
    enum class TAction { Run, Help, Version, Usage };
    TAction Action = TAction::Run;
    int Zoom = 1;    // whole steps, 1 to 4
    QString Problem; // for Usage: the argument that was refused and why
};

constexpr int MinZoom = 1;
constexpr int MaxZoom = 4;

// The arguments after the program's name. Qt's own options (-platform, -style, ...) are let through for
// the application object; anything else unknown is refused.
TLabOptions ParseLabOptions(const QStringList& arguments);

// The language asked for (the last --lang), "el" when none: known before the rest is read, so that the
// answers to the rest can be in it.
QString RequestedLanguage(const QStringList& arguments);

// The short usage printed with a refusal, and the whole help, in the language installed.
QString LabUsage(const QString& program);
QString LabHelp(const QString& program);

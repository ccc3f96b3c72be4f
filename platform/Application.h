// Opening the application object without Qt's abort when there is no display to show a window on.
#pragma once

#include <QApplication>
#include <QString>

#include <memory>

// Creates the application object. If Qt finds no usable display (no X server or Wayland compositor, or
// a platform plugin that cannot start), writes the one sentence noDisplay and a line end to stderr and
// ends the program with status 1, instead of Qt's own advice and abort. Qt's messages from opening the
// display are held back until it has succeeded, then passed on. argc must outlive the application.
// The application is made quiet at rest (QuietAtRest).
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const QString& noDisplay);

// Keeps Qt from arming timers of its own that would wake a program at rest: its pixmap cache is given
// no room. Needs the application object.
void QuietAtRest();

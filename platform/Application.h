// Opening the application object without Qt's abort when there is no display to show a window on.
#pragma once

#include <QApplication>
#include <QString>

#include <memory>

// Creates the application object. If Qt finds no usable display (no X server or Wayland compositor, or
// a platform plugin that cannot start), writes the one sentence noDisplay and a line end to stderr and
// ends the program with status 1, instead of Qt's own advice and abort. Qt's messages from opening the
// display are held back until it has succeeded, then passed on. argc must outlive the application.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const QString& noDisplay);

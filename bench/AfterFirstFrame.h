// Work put off until the window's first frame is out, so that the pupil sees the window sooner.
#pragma once

#include <functional>

class QObject;

// Runs the action once, after the first frame of the application's windows is painted and flushed.
// Actions given before that frame run in the order they were given.
void AfterFirstFrame(QObject* application, std::function<void()> action);

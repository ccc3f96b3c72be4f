// Text for the terminal the program was started from: help, the version and refusals.
#pragma once

#include <QString>

#include <cstdio>

// Writes the text to stdout or stderr. A Windows program with windows has no console of its own, so it
// writes to its parent's, if it has one, or to wherever its output was sent.
void PrintText(std::FILE* stream, const QString& text);

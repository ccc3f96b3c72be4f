// Which face the machine really gives for a font family the program asks for, and one line on standard
// error, the first time the program asks for a family, when that face does not have the widths of the one
// asked for: the instruments' readings were laid out for Arial's widths, and a wider face would spill out
// of their windows if the drawings did not shrink it.
#pragma once

#include <QString>

#include <functional>

// The family the machine's font matching (fontconfig on Linux) gives for a family name, without the
// foundry Qt may add to it ("Nimbus Sans [urw]" is "Nimbus Sans").
QString ResolvedFamily(const QString& requested);

// Whether the family got has the widths of the one asked for: the same family, or one of the faces that
// fontconfig substitutes for it as metric-compatible (for Arial: Liberation Sans, Arimo, Albany, Albany AMT,
// and Helvetica's Nimbus Sans and TeX Gyre Heros). Without regard to case.
bool HasWidthsOf(const QString& requested, const QString& got);

// The line that names a family the machine lacks and the face drawn in its place, with the Debian package
// that brings a face of its widths where there is one (fonts-liberation2 for Arial).
QString MissingFontLine(const QString& program, const QString& requested, const QString& got);

// Called before the program first draws in a family (the canvas calls it at every text; the labs also call
// it just after their first frame for the families their readings use). The first time a family is asked
// for, it is resolved, and when the face got lacks its widths one line says so, on standard error or to
// the report set below; later calls for the same family do nothing.
void CheckFontFamily(const QString& requested);

// For tests: where the lines go instead of standard error (an empty function: standard error again); it also
// forgets which families were checked.
void SetFontReport(std::function<void(const QString&)> report);

// Which lab this program is, and the picture names that follow from it: the solutions lab's item pictures
// end in 7, the dissolving lab's in nothing.
#pragma once

#include <QString>

enum class TLab { Solutions, Dissolving };

// Set once at program start (tests set it per case). The solutions lab until told otherwise.
void SetCurrentLab(TLab lab);
TLab CurrentLab();

// The program's file name: "Solution" or "Miscibil".
QString ProgramName(TLab lab);

// "WaterBottle_Up" gives "WaterBottle_Up7" in the solutions lab and "WaterBottle_Up" in the dissolving lab.
QString ItemPictureName(const QString& baseName);

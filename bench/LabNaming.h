// Which lab this program is, and the picture names that follow from it: the solutions lab's item pictures
// end in 7, the dissolving lab's in nothing; a picture with words on it has a set for each language.
#pragma once

#include <QString>

enum class TLab { Solutions, Dissolving };

// Set once at program start (tests set it per case). The solutions lab until told otherwise.
void SetCurrentLab(TLab lab);
TLab CurrentLab();

// The program's file name: "Solution" or "Miscibil".
QString ProgramName(TLab lab);

// The language of the words drawn in the item pictures: "el" (the first set) until told otherwise.
void SetPictureLanguage(const QString& lang);

// "WaterBottle_Up" gives "WaterBottle_Up7" in the solutions lab and "WaterBottle_Up" in the dissolving lab;
// in another language than Greek, "WaterBottle_Up7_en" where the program has that picture.
QString ItemPictureName(const QString& baseName);

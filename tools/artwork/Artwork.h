// The catalogue of every picture the labs embed, by resource name, and the drawers that fill it.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>

struct TPicture {
    QString Name; // the resource name, also the file name without ".png"
    QImage Image;
};

using TPictures = QVector<TPicture>;

// Each adds its pictures, under every name the two labs look them up by.
void AddWasteBins(TPictures& pictures);
void AddToolGlyphs(TPictures& pictures);
void AddMenuPictures(TPictures& pictures);
void AddBottles(TPictures& pictures);
void AddBoxes(TPictures& pictures);
void AddRods(TPictures& pictures);
void AddBeakers(TPictures& pictures);
void AddBalances(TPictures& pictures);
void AddPycnometers(TPictures& pictures);
void AddCylinders(TPictures& pictures);
void AddTubes(TPictures& pictures);

// All of them, in a fixed order.
TPictures AllPictures();

// The programs' application icons, named "SIZExSIZE/apps/ID" as in the desktop's hicolor icon theme.
TPictures AppIcons();

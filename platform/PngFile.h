// Reading the program's PNG pictures and icons straight through libpng.
#pragma once

#include <QImage>
#include <QString>

// The PNG file at that path (a resource path too) as an ARGB32 image, or a null image when the file is
// missing or is not a PNG it can read. Qt's own reader would first ask every image plugin installed
// which formats it reads, a good part of the start; this one reads nothing but PNG.
QImage ReadPng(const QString& path);

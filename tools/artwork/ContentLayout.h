// Where each item draws its contents over its picture (rows, dashes, grain dots and streams), written
// out again here so the generator can prove that every such pixel falls on white inside the glass, and
// can show a filled item on the contact sheet.
#pragma once

#include "Sketch.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ContentLayout {

struct TLine {
    int x1, y1, x2, y2;
};

struct TLayout {
    QVector<TLine> Rows;        // row 1 first; drawn towards (x2 + 1, y2), that end left out
    QVector<TLine> Marks;       // dashes and drops, drawn towards their second point, left out
    QVector<QPoint> Dots;       // grain dots
    QVector<QPoint> Stream;     // one stream outline, filled
    QVector<QRect> PrintedOver; // parts of the picture meant to lie over the contents (scales, labels)
    QVector<QRect> Displays;    // windows the item writes its reading into: aqua throughout
};

// The layout of the picture of that resource name; false for pictures without contents.
bool Find(const QString& name, TLayout& layout);

// The content pixels that the picture covers with something other than white, outside PrintedOver,
// and the display pixels that are not aqua.
QStringList Collisions(const QString& name, const TSketch& picture);

// The picture as the item shows it full: rows in aqua so they stand out, the top row black, dashes, dots
// and one stream frame drawn, then the picture over it with white left out.
TSketch Filled(const TLayout& layout, const TSketch& picture);

} // namespace ContentLayout

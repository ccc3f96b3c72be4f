// Laying out the contact sheet in rows of pictures with their names beneath.
#include "ContactSheet.h"

#include "ContentLayout.h"
#include "Palette.h"
#include "Sketch.h"

#include <QPainter>

namespace ContactSheet {
namespace {

constexpr int Width = 1400;
constexpr int Gap = 12;

struct TCell {
    QString Caption;
    TSketch Picture;
};

// Places the cells in rows from the top, wrapping at the sheet's width; returns the height used.
int Layout(QPainter* painter, int top, const QVector<TCell>& cells) {
    int x = Gap, y = top, rowHeight = 0;
    for (const TCell& cell : cells) {
        const int w = qMax(cell.Picture.Width(), 60);
        if (x + w > Width - Gap && x > Gap) {
            x = Gap;
            y += rowHeight + Gap + 14;
            rowHeight = 0;
        }
        if (painter) {
            painter->drawImage(x, y, cell.Picture.Image());
            painter->drawText(x, y + cell.Picture.Height() + 11, cell.Caption);
        }
        x += w + Gap;
        rowHeight = qMax(rowHeight, cell.Picture.Height());
    }
    return y + rowHeight + Gap + 14 - top;
}

} // namespace

QImage Render(const TPictures& pictures) {
    QVector<TCell> plain, doubled, filled;
    for (const TPicture& picture : pictures) {
        // One cell per drawing: a picture under a second name is the same drawing.
        bool duplicate = false;
        for (const TPicture& other : pictures) {
            if (&other == &picture) break;
            duplicate = duplicate || other.Image == picture.Image;
        }
        if (duplicate) continue;
        const TSketch sketch(picture.Image);
        plain.append({picture.Name, sketch});
        doubled.append({picture.Name, sketch.Scaled(2)});
        ContentLayout::TLayout layout;
        if (ContentLayout::Find(picture.Name, layout) && !layout.Rows.isEmpty())
            filled.append({picture.Name + " full", ContentLayout::Filled(layout, sketch).Scaled(2)});
    }
    const int height =
        Layout(nullptr, 0, plain) + Layout(nullptr, 0, doubled) + Layout(nullptr, 0, filled) + 3 * Gap;
    QImage sheet(Width, height, QImage::Format_RGB32);
    sheet.fill(Palette::White);
    QPainter painter(&sheet);
    painter.setPen(QColor(Palette::Gray));
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    int y = Gap;
    y += Layout(&painter, y, plain) + Gap;
    painter.drawLine(0, y - Gap / 2, Width, y - Gap / 2);
    y += Layout(&painter, y, doubled) + Gap;
    painter.drawLine(0, y - Gap / 2, Width, y - Gap / 2);
    Layout(&painter, y, filled);
    return sheet;
}

} // namespace ContactSheet

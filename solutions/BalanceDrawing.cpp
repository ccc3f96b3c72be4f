// The balance's two frames and its reading.
#include "BalanceDrawing.h"

#include "platform/Bitmap.h"

#include <QLocale>

namespace BalanceDrawing {

// TBalance::NoteReading compares this text, not the mass, so a change too small to alter the
// second decimal adds no new notebook entry.
QString ReadingText(long double grams) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // QLocale has no long double overload, hence the narrowing to double.
    return locale.toString(static_cast<double>(grams), 'f', 2) + QStringLiteral(" g");
}

void ComposeFrame(TBitmap& frame, const TBitmap& picture, bool switchedOn, long double grams) {
    const int height = picture.Height();
    // Switched on, the copy takes x 145 up to 290 of the picture; off, 0 up to 145.
    const int left = switchedOn ? FrameWidth : 0;
    frame.SetSize(FrameWidth, height);
    frame.Canvas.CopyRect(Rect(0, 0, FrameWidth, height), picture.Canvas,
                          Rect(left, 0, left + FrameWidth, height));
    if (!switchedOn) return;

    TCanvas& canvas = frame.Canvas;
    canvas.Brush.Color = clAqua;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(Window);
    // Without this the solid aqua brush would also fill behind the text.
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font = TFont{clBlack, QLatin1String(Face), FaceSize, true};
    canvas.TextOutCentred(ReadingBox, Window.Left, Window.Width(), Window.Top, ReadingText(grams));
}

} // namespace BalanceDrawing

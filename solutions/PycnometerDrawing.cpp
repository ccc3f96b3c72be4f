// The pycnometer's display: the reading and the unit centred in its window.
#include "PycnometerDrawing.h"

#include "platform/Bitmap.h"

#include <QLocale>

namespace PycnometerDrawing {

QString ReadingText(long double value) {
    // The group separator is left out, so 1234.5 is written with its decimal separator alone, and
    // the value is narrowed to double, which is ample for one decimal.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(value), 'f', 1);
}

void ComposeProbe(TBitmap& probe, const TBitmap& picture, long double value, const QString& unit) {
    const TRect whole = Rect(0, 0, picture.Width(), picture.Height());
    probe.SetSize(whole.Width(), whole.Height());
    // The whole picture is copied again each time, so nothing of the previous reading is left
    // under the new one.
    probe.Canvas.CopyRect(whole, picture.Canvas, whole);

    TCanvas& canvas = probe.Canvas;
    canvas.Brush.Color = clAqua;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(Window);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font = TFont{clBlack, QLatin1String(Face), ValueSize, false};
    canvas.TextOutCentred(ValueBox, TextLeft, TextSpan, ValueTop, ReadingText(value));
    // Only the size changes here; the unit keeps the face and colour set for the value.
    canvas.Font.Size = UnitSize;
    canvas.TextOutCentred(UnitBox, TextLeft, TextSpan, UnitTop, unit);
}

} // namespace PycnometerDrawing

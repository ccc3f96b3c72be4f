// The reagent jars: upright with a coloured lid and a labelled front, and tipped on their side with the
// lid off for pouring. The substances differ only in lid colour and label; a label in words is drawn in
// each language.
#include "Artwork.h"
#include "Glass.h"
#include "Lettering.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace {

struct TBoxLook {
    QString Name;    // "NaClBox"
    QString Formula; // label text, '_' before a subscript
    QString English; // the label of the set with names ending in "_en"; empty for a formula, which is
                     // the same in every language
    QRgb Lid;
    QRgb LidShade;
    bool BothLabs; // also under the solutions lab's name ending in 7
};

const QVector<QRgb> GlassWall = {Palette::Gray, Palette::Gray};

TSketch Upright(const TBoxLook& look) {
    TSketch box(77, 58);
    TGlass glass(77, 58);
    TSketch& inside = glass.Inside();
    // Straight walls at x 2-3 and 73-74 up to the lid, a floor at y 55-56 rounded at its corners as far
    // as the two bottom rows allow.
    inside.Fill(4, 8, 72, 52, Palette::Black);
    inside.Line(5, 53, 71, 53, Palette::Black);
    inside.Line(7, 54, 69, 54, Palette::Black);
    glass.DrawWalls(box, GlassWall);

    // Screw lid over the mouth, a little wider than the jar.
    box.Fill(1, 1, 75, 11, look.Lid);
    box.Frame(1, 1, 75, 11, look.LidShade);
    box.Pixel(1, 1, Palette::White);
    box.Pixel(75, 1, Palette::White);
    for (int x = 5; x <= 71; x += 4)
        box.Line(x, 3, x, 9, look.LidShade);

    // Label across the upper half, above the highest row of a full jar (y 35).
    box.Fill(8, 16, 68, 31, Palette::Silver);
    box.Frame(8, 16, 68, 31, Palette::Gray);
    box.Line(9, 18, 67, 18, look.Lid);
    box.Line(9, 29, 67, 29, look.Lid);
    Lettering::CentredFormula(box, 9, 67, 20, look.Formula, Palette::Black);
    return box;
}

TSketch Tipped(const TBoxLook& look) {
    TSketch box(70, 90);
    TGlass glass(70, 90);
    TSketch& inside = glass.Inside();
    // Lying with the open mouth to the left at x 12-14 and the floor to the right at x 67-68; every row
    // fans out from (15, 72), so the inside reaches that corner, and the far corners round off only as
    // far as rows 1 to 3 allow.
    inside.Fill(15, 7, 66, 69, Palette::Black);
    inside.Line(15, 4, 64, 4, Palette::Black);
    inside.Fill(15, 5, 65, 6, Palette::Black);
    inside.Fill(15, 70, 65, 71, Palette::Black);
    inside.Line(15, 72, 64, 72, Palette::Black);
    glass.DrawWalls(box, GlassWall);
    // The mouth, the lid being off, is a ring seen a little from the front rather than a wall: its near
    // lip in grey bulging left, its far lip in silver showing through the opening. Where the solid
    // slides over the lower lip at (11, 73) the ring is left out, so the stream falls from the open
    // mouth and not from under the glass.
    box.Fill(12, 4, 14, 71, Palette::White);
    QVector<QPoint> nearLip, farLip;
    for (int y = 1; y <= 75; ++y) {
        // Rounder than an ellipse, so the narrow ring runs straight and turns at its ends.
        const double v = std::abs(y - 38) / 37.5;
        const int half = qRound(3.6 * std::cbrt(std::max(0.0, 1.0 - v * v * v)));
        nearLip.append({12 - half, y});
        farLip.append({12 + half, y});
    }
    box.Polyline(farLip, Palette::Silver);
    box.Polyline(nearLip, Palette::Gray);
    for (QPoint& p : nearLip)
        p.rx() += 1;
    box.Polyline(nearLip, Palette::Gray);
    box.Fill(0, 72, 11, 89, Palette::White);

    // The label turned with the jar, on the upper side where the heaped solid never reaches.
    box.Fill(17, 6, 32, 56, Palette::Silver);
    box.Frame(17, 6, 32, 56, Palette::Gray);
    box.Line(19, 7, 19, 55, look.Lid);
    box.Line(30, 7, 30, 55, look.Lid);
    const int length = Lettering::FormulaWidth(look.Formula);
    Lettering::Formula(box, 22, 31 + length / 2, look.Formula, Palette::Black,
                       TSketch::TDirection::BottomToTop);
    return box;
}

} // namespace

void AddBoxes(TPictures& pictures) {
    const TBoxLook looks[] = {
        {"NaClBox", QStringLiteral("NaCl"), QString(), Palette::Blue, Palette::Navy, true},
        {"SugarBox", QStringLiteral("ΖΑΧΑΡΗ"), QStringLiteral("SUGAR"), Palette::Yellow, Palette::Olive,
         true},
        {"IodineBox", QStringLiteral("I_2"), QString(), Palette::Purple, Palette::Black, false},
        {"CuSO4Box", QStringLiteral("CuSO_4"), QString(), Palette::Teal, Palette::Navy, false},
        {"ChalcBox", QStringLiteral("ΚΙΜΩΛΙΑ"), QStringLiteral("CHALK"), Palette::Green, Palette::Black,
         false},
    };
    for (TBoxLook look : looks) {
        QStringList suffixes = {QString()};
        if (!look.English.isEmpty()) suffixes << QStringLiteral("_en");
        for (const QString& suffix : suffixes) {
            if (!suffix.isEmpty()) look.Formula = look.English;
            const QImage up = Upright(look).Image();
            const QImage down = Tipped(look).Image();
            if (look.BothLabs) {
                pictures.append({look.Name + "_Up7" + suffix, up});
                pictures.append({look.Name + "_Down7" + suffix, down});
            }
            pictures.append({look.Name + "_Up" + suffix, up});
            pictures.append({look.Name + "_Down" + suffix, down});
        }
    }
}

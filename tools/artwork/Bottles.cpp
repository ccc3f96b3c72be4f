// The water and ethanol stock bottles: upright with their screw cap, and lying on their side, uncapped,
// for pouring. The glass is drawn around an inside that holds every content row of the bottle.
#include "Artwork.h"
#include "Glass.h"
#include "Lettering.h"
#include "Palette.h"

namespace {

struct TBottleLook {
    QString Name;    // "WaterBottle"
    QString Label;   // the word on the label, in Greek
    QString English; // and in English, for the set with names ending in "_en"
    int LabelScaleX; // the short word is set wider, the long one in bold
    QRgb Cap;
    QRgb CapShade;
};

const QVector<QRgb> GlassWall = {Palette::Gray, Palette::Gray};

TSketch Upright(const TBottleLook& look) {
    TSketch bottle(85, 142);
    TGlass glass(85, 142);
    TSketch& inside = glass.Inside();
    // Neck, shoulders bulging out from the neck to the side walls at y 46, and the body; the right half
    // mirrors the left about x 42.
    inside.Polygon({{29, 12}, {29, 24}, {23, 25}, {17, 27},  {12, 29}, {8, 32},  {5, 36},
                    {3, 40},  {2, 45},  {2, 135}, {82, 135}, {82, 45}, {81, 40}, {79, 36},
                    {76, 32}, {72, 29}, {67, 27}, {61, 25},  {55, 24}, {55, 12}},
                   Palette::Black);
    // The rounded corners of the floor, just wide enough for the three narrow bottom rows.
    inside.Line(3, 136, 81, 136, Palette::Black);
    inside.Line(4, 137, 80, 137, Palette::Black);
    inside.Line(5, 138, 79, 138, Palette::Black);
    glass.DrawWalls(bottle, GlassWall);
    bottle.Line(6, 141, 78, 141, Palette::Gray); // the thick glass of the base

    // Screw cap with its grip ridges.
    bottle.Fill(26, 0, 58, 11, look.Cap);
    bottle.Frame(26, 0, 58, 11, look.CapShade);
    for (int x = 29; x <= 56; x += 3)
        bottle.Line(x, 2, x, 8, look.CapShade);
    bottle.Line(27, 10, 57, 10, look.CapShade);

    // Label from wall to wall, with a stripe in the cap's colour above and below the name.
    bottle.Fill(2, 46, 82, 73, Palette::Silver);
    bottle.Line(2, 46, 82, 46, Palette::Gray);
    bottle.Line(2, 73, 82, 73, Palette::Gray);
    bottle.Line(2, 48, 82, 48, look.Cap);
    bottle.Line(2, 71, 82, 71, look.Cap);
    const bool bold = look.LabelScaleX == 1;
    const int width = PixelFont::Width(look.Label, PixelFont::TSize::Regular) * look.LabelScaleX +
                      (bold ? int(look.Label.size()) : 0);
    bottle.Text(2 + (81 - width) / 2, 53, look.Label, Palette::Black, PixelFont::TSize::Regular,
                look.LabelScaleX, 2, TSketch::TDirection::LeftToRight, bold);
    return bottle;
}

TSketch Lying(const TBottleLook& look) {
    TSketch bottle(154, 100);
    TGlass glass(154, 100);
    TSketch& inside = glass.Inside();
    // Lying with the neck to the left, its channel between y 26 and 58, the body between the walls at
    // y 0-1 and 83-84. The lower rows begin on the slant x = 57 - k, y = 82 - k, so the lower shoulder
    // is cut along that slant and a shallow liquid reaches the glass; the upper one mirrors it about
    // y 42.
    inside.Polygon({{19, 26},
                    {33, 26},
                    {57, 2},
                    {146, 2},
                    {147, 3},
                    {148, 4},
                    {149, 6},
                    {149, 78},
                    {148, 80},
                    {147, 81},
                    {146, 82},
                    {57, 82},
                    {33, 58},
                    {19, 58}},
                   Palette::Black);
    glass.DrawWalls(bottle, GlassWall);
    bottle.Line(152, 6, 152, 78, Palette::Gray); // the thick glass of the base

    bottle.Fill(15, 23, 18, 61, Palette::Gray); // the lip of the open mouth

    // The label, on the upper side of the body where no content row reaches (the highest, slanted row
    // passes y 45 at x 83), its name turned with it. It hangs from the upper wall; a name too long for
    // the room below the wall is set in the small capitals, so no letter touches the glass or the frame.
    const int labelTop = 0, labelBottom = 42, textTop = 3, textBottom = labelBottom - 2;
    bottle.Fill(56, labelTop, 83, labelBottom, Palette::Silver);
    bottle.Line(56, labelTop, 56, labelBottom, Palette::Gray);
    bottle.Line(83, labelTop, 83, labelBottom, Palette::Gray);
    bottle.Line(56, labelBottom, 83, labelBottom, Palette::Gray);
    bottle.Line(58, labelTop, 58, labelBottom - 1, look.Cap);
    bottle.Line(81, labelTop, 81, labelBottom - 1, look.Cap);
    const int room = textBottom - textTop + 1;
    const PixelFont::TSize size = PixelFont::Width(look.Label, PixelFont::TSize::Regular) <= room
                                      ? PixelFont::TSize::Regular
                                      : PixelFont::TSize::Small;
    const int length = PixelFont::Width(look.Label, size);
    const int across = 2 * PixelFont::Height(size);
    bottle.Text(70 - across / 2, textBottom - (room - length) / 2, look.Label, Palette::Black, size, 1, 2,
                TSketch::TDirection::BottomToTop);
    return bottle;
}

} // namespace

void AddBottles(TPictures& pictures) {
    const TBottleLook looks[] = {
        {"WaterBottle", QStringLiteral("ΝΕΡΟ"), QStringLiteral("WATER"), 2, Palette::Blue, Palette::Navy},
        {"EthanolBottle", QStringLiteral("ΑΙΘΑΝΟΛΗ"), QStringLiteral("ETHANOL"), 1, Palette::Red,
         Palette::Maroon},
    };
    for (TBottleLook look : looks) {
        for (const QString& suffix : {QString(), QStringLiteral("_en")}) {
            if (!suffix.isEmpty()) look.Label = look.English;
            const QImage up = Upright(look).Image();
            const QImage down = Lying(look).Image();
            pictures.append({look.Name + "_Up7" + suffix, up});
            pictures.append({look.Name + "_Up" + suffix, up});
            pictures.append({look.Name + "_Down7" + suffix, down});
            pictures.append({look.Name + "_Down" + suffix, down});
        }
    }
}

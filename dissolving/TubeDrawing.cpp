// The tube's row table, grain dots, liquid dashes and mixture colours, written once as data, and the
// three pictures chosen by the transfer mode.
#include "TubeDrawing.h"

#include "model/TubeComposition.h"
#include "model/TubeContents.h"

#include "bench/ContentDrawing.h"
#include "core/Rows.h"
#include "core/Translatable.h"

#include <array>

namespace TubeDrawing {
namespace {

using TRowTable = std::array<TContentLine, RowsWhenFull>; // row k at index k - 1

// One horizontal row per 0.25 ml from the inside bottom (y 131) up; the three bottom rows are shorter
// where the tube rounds off.
constexpr TRowTable MakeRows() {
    TRowTable rows{};
    for (int k = 1; k <= RowsWhenFull; ++k)
        rows[k - 1] = {7, 132 - k, 16, 132 - k};
    rows[0] = {10, 131, 13, 131};
    rows[1] = {9, 130, 14, 130};
    rows[2] = {8, 129, 15, 129};
    return rows;
}

constexpr TRowTable Rows = MakeRows();

// Grains sit one pixel below the solid row they belong to, one in the middle and two at the sides in turn.
void DrawGrains(TCanvas& canvas, int row) {
    if (row < 2 || row > 118) return;
    const int y = 133 - row;
    if (row % 8 == 2) canvas.SetPixel(11, y, clBlack);
    if (row % 8 == 6) {
        canvas.SetPixel(9, y, clBlack);
        canvas.SetPixel(14, y, clBlack);
    }
}

// Dashes are counted from the bottom of the liquid, left and right in turn every ten rows, one pixel below
// the liquid row they belong to.
void DrawDash(TCanvas& canvas, int row, int liquidRow) {
    if (liquidRow <= 0 || liquidRow % 10 != 0 || liquidRow > 110) return;
    const int x1 = liquidRow % 20 == 10 ? 7 : 11;
    const int y = 133 - row;
    DrawStroke(canvas, {x1, y, x1 + 4, y}, clBlack);
}

// Each mixture of the tube, by its code, draws its undissolved solid and its liquid in colours of its own;
// the liquid's colour has the name a pupil gives it.
struct TMixtureColors {
    TMatterCode Code;
    TColor Solid;
    TColor Liquid;
    const char* LiquidName;
};

constexpr TColor Grey = RGB(242, 242, 242);
constexpr TColor BrownRed = RGB(160, 32, 0);
constexpr const char* Colourless = LAB_TEXT("Lab", "άχρωμο");
constexpr const char* BrownRedName = LAB_TEXT("Lab", "καστανοκόκκινο");
constexpr const char* BlueName = LAB_TEXT("Lab", "γαλάζιο");

constexpr std::array<TMixtureColors, 10> MixtureColors{{
    {TubeCode::WaterSalt, Grey, clWhite, Colourless},
    {TubeCode::EthanolSalt, Grey, clWhite, Colourless},
    {TubeCode::WaterSugar, Grey, clWhite, Colourless},
    {TubeCode::EthanolSugar, Grey, clWhite, Colourless},
    {TubeCode::WaterIodine, RGB(80, 50, 50), BrownRed, BrownRedName},
    {TubeCode::EthanolIodine, RGB(80, 50, 50), BrownRed, BrownRedName},
    {TubeCode::WaterCopperSulfate, RGB(0, 0, 128), RGB(64, 64, 255), BlueName},
    {TubeCode::EthanolCopperSulfate, RGB(0, 0, 128), clWhite, Colourless},
    {TubeCode::WaterChalk, Grey, clWhite, Colourless},
    {TubeCode::EthanolChalk, Grey, clWhite, Colourless},
}};

TMixtureColors ColorsOf(TMatterCode code) {
    for (const TMixtureColors& c : MixtureColors)
        if (c.Code == code) return c;
    return {code, Grey, clWhite, Colourless};
}

void DrawPureSolid(TCanvas& canvas, const TFrame& frame) {
    DrawColumn(canvas, Rows, 1, RowCount(frame.Total, MillilitresPerRow), frame.Color,
               [&](int k) { DrawGrains(canvas, k); });
}

void DrawPureLiquid(TCanvas& canvas, const TFrame& frame) {
    DrawColumn(canvas, Rows, 1, RowCount(frame.Total, MillilitresPerRow), frame.Color,
               [&](int k) { DrawDash(canvas, k, k); });
}

// The liquid stands on the solid's surface row; with no liquid yet its surface falls on that same row.
// Rounded apart, the two counts may reach past the table; the rows there are not drawn.
void DrawMixture(TCanvas& canvas, const TFrame& frame) {
    const TMixtureColors colors = ColorsOf(frame.Code);
    const int a = RowCount(frame.Undissolved, MillilitresPerRow);
    const int d = RowCount(frame.Liquid, MillilitresPerRow);
    DrawColumn(canvas, Rows, 1, a, colors.Solid, [&](int k) { DrawGrains(canvas, k); });
    DrawColumn(canvas, Rows, a + 1, a + d, colors.Liquid, [&](int k) { DrawDash(canvas, k, k - a); });
}

} // namespace

TLiquidLook LiquidLookOf(TMatterCode code) {
    const TMixtureColors colors = ColorsOf(code);
    return {colors.Liquid, colors.LiquidName};
}

TFrame FrameOf(const TTubeContents& contents) {
    TFrame frame;
    frame.TransferMode = contents.TransferMode();
    frame.Code = contents.Code();
    frame.Color = contents.Material().Color;
    frame.Total = contents.Total();
    frame.Liquid = contents.Liquid();
    frame.Undissolved = contents.Undissolved();
    return frame;
}

void DrawContents(TCanvas& canvas, const TFrame& frame) {
    switch (frame.TransferMode) {
    case TTransferMode::SolidIn:
        DrawPureSolid(canvas, frame);
        break;
    case TTransferMode::LiquidIn:
        DrawPureLiquid(canvas, frame);
        break;
    case TTransferMode::Mixing:
        DrawMixture(canvas, frame);
        break;
    default:
        break;
    }
}

} // namespace TubeDrawing

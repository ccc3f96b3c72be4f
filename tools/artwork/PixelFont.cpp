// The glyphs of the two pixel fonts: Greek capitals and the Latin letters, figures and signs the labels
// of both languages, the scales and the readouts need.
#include "PixelFont.h"

#include <QHash>

#include <utility>

namespace PixelFont {
namespace {

using TGlyphs = QHash<QChar, QStringList>;

// Looks up and measures lettering held as rows of text. There is one table for each size, built on
// first use and unchanged afterwards; Glyph picks the table and finds the character, and Width
// adds up what Glyph returns, so a character missing from the table takes no room. The rows of a
// glyph must be equally long, since its width is read from the first one, and their number must
// match Height.
const TGlyphs& RegularGlyphs() {
    static const TGlyphs glyphs = [] {
        TGlyphs g;
        // Shapes are named so that a Greek capital and its Latin twin can share one drawing: A, E,
        // H, K, N and O are entered under both codes. M, P, X and Z go in under the Greek code
        // alone, so a Latin P finds no glyph although it looks the same.
        const QStringList A = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
        const QStringList E = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
        const QStringList H = {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
        const QStringList I = {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"};
        const QStringList K = {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
        const QStringList M = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
        const QStringList N = {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"};
        const QStringList O = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
        const QStringList P = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
        const QStringList X = {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"};
        const QStringList Z = {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"};
        g.insert(QChar(0x0391), A); // Α
        g.insert(QChar(0x0395), E); // Ε
        g.insert(QChar(0x0397), H); // Η
        g.insert(QChar(0x0399),
                 {"#", "#", "#", "#", "#", "#", "#"}); // Ι, a plain stroke as on printed labels
        g.insert(QChar(0x039A), K);                    // Κ
        g.insert(QChar(0x039C), M);                    // Μ
        g.insert(QChar(0x039D), N);                    // Ν
        g.insert(QChar(0x039F), O);                    // Ο
        g.insert(QChar(0x03A1), P);                    // Ρ
        g.insert(QChar(0x03A7), X);                    // Χ
        g.insert(QChar(0x0396), Z);                    // Ζ
        g.insert(QChar(0x0398), {".###.", "#...#", "#...#", "#####", "#...#", "#...#", ".###."}); // Θ
        g.insert(QChar(0x039B), {"..#..", ".#.#.", ".#.#.", "#...#", "#...#", "#...#", "#...#"}); // Λ
        g.insert(QChar(0x03A9), {".###.", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "##.##"}); // Ω
        g.insert(QChar(0x03A5), {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}); // Υ
        g.insert(QChar(0x03A0), {"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#"}); // Π
        g.insert('A', A);
        g.insert('E', E);
        g.insert('H', H);
        g.insert('I', I);
        g.insert('N', N);
        g.insert('O', O);
        g.insert('K', K);
        g.insert('C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."});
        g.insert('G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."});
        g.insert('L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"});
        g.insert('R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"});
        g.insert('T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."});
        g.insert('U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."});
        g.insert('W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"});
        g.insert('S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."});
        // The letters a, m, u and g leave their top two rows blank to fill the seven-row height.
        // The g has no descender: its tail ends in the seventh row.
        g.insert('a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"});
        g.insert('l', {"##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"});
        g.insert('m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"});
        g.insert('u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"});
        g.insert('g', {".....", ".....", ".####", "#...#", ".####", "....#", ".###."});
        // The slanting stroke keeps zero apart from the letter O. All ten figures are five columns
        // wide, so numbers with equally many figures are equally wide.
        g.insert('0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."});
        g.insert('1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."});
        g.insert('2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"});
        g.insert('3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."});
        g.insert('4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."});
        g.insert('5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."});
        g.insert('6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."});
        g.insert('7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."});
        g.insert('8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."});
        g.insert('9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."});
        // Needs real blank rows, because an empty list would count as a missing character. With
        // the blank column on either side, words stand four columns apart.
        g.insert(' ', {"..", "..", "..", "..", "..", "..", ".."});
        return g;
    }();
    return glyphs;
}

// A smaller set than the regular one: it has no space, and its only Latin letters are m, l, A, E,
// H, N, O, T and L.
const TGlyphs& SmallGlyphs() {
    static const TGlyphs glyphs = [] {
        TGlyphs g;
        g.insert('0', {"###", "#.#", "#.#", "#.#", "###"});
        // Two columns wide where the other figures take three, so measure a number rather than
        // count its figures: 10 takes 6 columns, 20 takes 7.
        g.insert('1', {".#", "##", ".#", ".#", ".#"});
        g.insert('2', {"###", "..#", "###", "#..", "###"});
        g.insert('3', {"###", "..#", ".##", "..#", "###"});
        g.insert('4', {"#.#", "#.#", "###", "..#", "..#"});
        g.insert('5', {"###", "#..", "###", "..#", "###"});
        g.insert('6', {"###", "#..", "###", "#.#", "###"});
        g.insert('7', {"###", "..#", ".#.", ".#.", ".#."});
        g.insert('8', {"###", "#.#", "###", "#.#", "###"});
        g.insert('9', {"###", "#.#", "###", "..#", "###"});
        g.insert('m', {".....", "####.", "#.#.#", "#.#.#", "#.#.#"});
        g.insert('l', {"#", "#", "#", "#", "#"});
        // Small capitals for a long name on a narrow label.
        g.insert(QChar(0x0391), {".##.", "#..#", "####", "#..#", "#..#"});      // Α
        // These Greek entries must come before the loop further down, which copies five of them to
        // Latin keys; a key not yet entered would be copied as an empty list.
        g.insert(QChar(0x0395), {"###", "#..", "##.", "#..", "###"});           // Ε
        g.insert(QChar(0x0397), {"#..#", "#..#", "####", "#..#", "#..#"});      // Η
        g.insert(QChar(0x0398), {".##.", "#..#", "####", "#..#", ".##."});      // Θ
        g.insert(QChar(0x0399), {"#", "#", "#", "#", "#"});                     // Ι
        g.insert(QChar(0x039B), {"..#..", ".#.#.", ".#.#.", "#...#", "#...#"}); // Λ
        g.insert(QChar(0x039D), {"#..#", "##.#", "#.##", "#..#", "#..#"});      // Ν
        g.insert(QChar(0x039F), {".##.", "#..#", "#..#", "#..#", ".##."});      // Ο
        g.insert(QChar(0x03A1), {"###.", "#..#", "###.", "#...", "#..."});      // Ρ
        // The same small capitals for the English labels, where the letters are alike.
        for (const auto& [latin, greek] :
             {std::pair{'A', 0x0391}, {'E', 0x0395}, {'H', 0x0397}, {'N', 0x039D}, {'O', 0x039F}})
            g.insert(QChar(latin), g.value(QChar(greek)));
        g.insert('T', {"###", ".#.", ".#.", ".#.", ".#."});
        g.insert('L', {"#..", "#..", "#..", "#..", "###"});
        return g;
    }();
    return glyphs;
}

} // namespace

const QStringList& Glyph(QChar c, TSize size) {
    // Static because the result is a reference and has to outlive the call, as the glyphs in the
    // static tables do.
    static const QStringList none;
    const TGlyphs& glyphs = size == TSize::Regular ? RegularGlyphs() : SmallGlyphs();
    auto it = glyphs.constFind(c);
    return it == glyphs.constEnd() ? none : *it;
}

int Height(TSize size) {
    return size == TSize::Regular ? 7 : 5;
}

int Width(const QString& text, TSize size) {
    int width = 0;
    for (QChar c : text) {
        const QStringList& rows = Glyph(c, size);
        if (!rows.isEmpty()) width += rows.first().size() + 1;
    }
    // Takes off the blank column counted after the last glyph: small 100 gives 3 + 4 + 4 - 1 = 10.
    // Text that is empty or has no known character gives 0, not -1.
    return width > 0 ? width - 1 : 0;
}

} // namespace PixelFont

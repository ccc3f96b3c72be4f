// Small value types shared by the platform layer and the items: points, rectangles, mouse and drag
// vocabulary.
#pragma once

#include <cstdint>

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint& a, const TPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const TPoint& a, const TPoint& b) { return !(a == b); }
};

// Left and top inclusive, right and bottom exclusive, as the desktop platform counts them.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const { return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom; }
    friend bool operator==(const TRect& a, const TRect& b) {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
};

inline TRect Rect(int left, int top, int right, int bottom) {
    return TRect{left, top, right, bottom};
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Which buttons are held and whether the press is the second of a double click.
struct TShiftState {
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    bool Double = false;
};

enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// crHandPoint: over something that acts on a click (the balance's switch).
enum class TCursor { crDefault, crDrag, crNoDrop, crHandPoint };

constexpr unsigned WM_USER = 0x0400;

// Pixels the pointer must travel from the press point, in x or in y, before a pending drag becomes active.
constexpr int DragThreshold = 5;

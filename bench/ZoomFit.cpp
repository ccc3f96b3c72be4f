// The zoom that fits a screen, and a window kept on it.
#include "ZoomFit.h"

#include <algorithm>

// Tries whole factors downwards from the one asked for, and separately clamps a window's corner to
// the screen.
int FittingZoom(QSize inner, int now, QSize frame, QSize available, int asked) {
    for (int zoom = asked; zoom > 1; --zoom) {
        const QSize outer = inner * zoom / now + frame;
        if (outer.width() <= available.width() && outer.height() <= available.height()) return zoom;
    }
    return 1;
}

QPoint KeptInside(const QRect& outer, const QRect& available) {
    // QRect's right() is left plus width minus 1, hence the + 1; the outer max lets the left edge
    // win.
    const int left =
        std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width()));
    const int top = std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height()));
    return {left, top};
}

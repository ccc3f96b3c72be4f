// How far the lab window may be magnified on its screen, and where it stands so that all of it is seen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The largest whole factor from 1 up to the one asked for at which the window fits into the available
// area: its inner size, now that at factor now, scaled to the factor, plus its frame, which keeps its size;
// 1 when even that does not fit.
int FittingZoom(QSize inner, int now, QSize frame, QSize available, int asked);

// Where a window of that outer rectangle stands when it is moved back inside the available area across
// any edge it passes; its top left edge wins where it is larger than the area.
QPoint KeptInside(const QRect& outer, const QRect& available);

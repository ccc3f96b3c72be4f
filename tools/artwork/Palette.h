// The sixteen colours every picture is drawn in, and a test that a picture keeps to them.
#pragma once

#include <QImage>
#include <QRgb>

namespace Palette {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Maroon = qRgb(128, 0, 0);
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb Olive = qRgb(128, 128, 0);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Purple = qRgb(128, 0, 128);
constexpr QRgb Teal = qRgb(0, 128, 128);
constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Lime = qRgb(0, 255, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Fuchsia = qRgb(255, 0, 255);
constexpr QRgb Aqua = qRgb(0, 255, 255);
constexpr QRgb White = qRgb(255, 255, 255);

bool Contains(QRgb colour);

// Whether every pixel of the picture is one of the sixteen colours.
bool KeepsTo(const QImage& picture);

} // namespace Palette

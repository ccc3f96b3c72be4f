// Colours as the items use them: 24-bit RGB packed as 0x00BBGGRR, with a few named values.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGB(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr unsigned GetRValue(TColor c) {
    return c & 0xFFu;
}
constexpr unsigned GetGValue(TColor c) {
    return (c >> 8) & 0xFFu;
}
constexpr unsigned GetBValue(TColor c) {
    return (c >> 16) & 0xFFu;
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);

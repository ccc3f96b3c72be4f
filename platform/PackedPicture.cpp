// Packing a picture into its header and pixels, and reading it back, in place where it can.
#include "PackedPicture.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char Magic[8] = {'L', 'A', 'B', 'P', 'I', 'X', '0', '1'};
constexpr qsizetype HeaderSize = 16;
// Far beyond any picture of the program; keeps the size arithmetic below from overflowing.
constexpr std::uint32_t MaxSide = 1 << 14;

} // namespace

namespace PackedPicture {

QByteArray Pack(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<std::uint32_t>(pixels.width());
    const auto height = static_cast<std::uint32_t>(pixels.height());
    QByteArray bytes(Magic, sizeof Magic);
    bytes.append(reinterpret_cast<const char*>(&width), sizeof width);
    bytes.append(reinterpret_cast<const char*>(&height), sizeof height);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(width) * 4);
    return bytes;
}

QImage Unpack(const uchar* data, qsizetype size) {
    if (!data || size < HeaderSize || std::memcmp(data, Magic, sizeof Magic) != 0) return QImage();
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::memcpy(&width, data + 8, sizeof width);
    std::memcpy(&height, data + 12, sizeof height);
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide ||
        size != HeaderSize + qsizetype(width) * qsizetype(height) * 4)
        return QImage();
    const uchar* pixels = data + HeaderSize;
    // A QImage over memory needs its rows aligned for 32-bit pixels; elsewhere it gets its own copy.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(QRgb) == 0)
        return QImage(pixels, int(width), int(height), qsizetype(width) * 4, QImage::Format_ARGB32);
    QImage copy(int(width), int(height), QImage::Format_ARGB32);
    if (copy.isNull()) return QImage();
    for (int y = 0; y < copy.height(); ++y)
        std::memcpy(copy.scanLine(y), pixels + qsizetype(y) * width * 4, std::size_t(width) * 4);
    return copy;
}

} // namespace PackedPicture

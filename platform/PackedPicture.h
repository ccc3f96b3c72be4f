// The program's pictures as the build embeds them: decoded from PNG when the program is built, so that
// showing one costs no decoding at all. A picture is a header of 16 bytes (the magic "LABPIX01", then
// width and height as 32-bit numbers) and its pixels row by row as ARGB32 QRgb values, not premultiplied,
// all in the byte order of the machine that builds and runs the program.
#pragma once

#include <QByteArray>
#include <QImage>

namespace PackedPicture {

QByteArray Pack(const QImage& image);

// The picture those bytes hold, or a null image when they are not a whole packed picture. Where the
// pixels lie 4-byte aligned, the image reads them in place and copies them only when written to, so the
// bytes must outlast it, as an embedded resource does.
QImage Unpack(const uchar* data, qsizetype size);

} // namespace PackedPicture

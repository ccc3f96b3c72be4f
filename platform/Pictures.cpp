// The program's pictures under ":/pictures/", found by name without regard to case, embedded decoded.
#include "Pictures.h"

#include "PackedPicture.h"

#include <QHash>
#include <QResource>

namespace {

QSet<QString>& Hidden() {
    static QSet<QString> hidden;
    return hidden;
}

// A keyed picture is kept once it was asked for; a missing one is looked for again each time, so that it
// stays an ordinary, repeatable outcome.
QHash<QString, Pictures::TKeyed>& Keyed() {
    static QHash<QString, Pictures::TKeyed> keyed;
    return keyed;
}

// Every picture is embedded decoded, under its name in lower case (see the build), so it is opened by
// path, without listing the folder, and read in place.
QImage Embedded(const QString& key) {
    const QResource resource(QStringLiteral(":/pictures/%1.pix").arg(key));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return QImage();
    return PackedPicture::Unpack(resource.data(), resource.size());
}

Pictures::TKeyed MakeKeyed(const QImage& image) {
    Pictures::TKeyed keyed;
    const QRgb key = image.pixel(0, image.height() - 1) & RGB_MASK;
    keyed.Key = RGB(static_cast<unsigned>(qRed(key)), static_cast<unsigned>(qGreen(key)),
                    static_cast<unsigned>(qBlue(key)));
    // Keyed and premultiplied in one pass from the embedded pixels.
    keyed.Image = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (keyed.Image.isNull()) return Pictures::TKeyed();
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(keyed.Image.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = (in[x] & RGB_MASK) == key || qAlpha(in[x]) == 0 ? 0 : qPremultiply(in[x]);
    }
    return keyed;
}

} // namespace

namespace Pictures {

QImage Load(const QString& name) {
    const QString key = name.toLower();
    if (Hidden().contains(key)) return QImage();
    return Embedded(key);
}

TKeyed LoadKeyed(const QString& name) {
    const QString key = name.toLower();
    if (Hidden().contains(key)) return TKeyed();
    const auto found = Keyed().constFind(key);
    if (found != Keyed().constEnd()) return *found;
    const QImage embedded = Embedded(key);
    if (embedded.isNull()) return TKeyed();
    const TKeyed keyed = MakeKeyed(embedded);
    if (keyed.Image.isNull()) return TKeyed();
    Keyed().insert(key, keyed);
    return keyed;
}

void SetHidden(const QSet<QString>& lowerCaseNames) {
    QSet<QString> lowered;
    for (const QString& name : lowerCaseNames)
        lowered.insert(name.toLower());
    Hidden() = lowered;
}

} // namespace Pictures

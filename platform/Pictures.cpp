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
    keyed.Image = Pictures::ClearKey(image, key);
    return keyed;
}

} // namespace

namespace Pictures {

QImage Load(const QString& name) {
    const QString key = name.toLower();
    if (Hidden().contains(key)) return QImage();
    return Embedded(key);
}

bool Exists(const QString& name) {
    const QString key = name.toLower();
    return !Hidden().contains(key) && QResource(QStringLiteral(":/pictures/%1.pix").arg(key)).isValid();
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

QImage ClearKey(const QImage& picture, QRgb key) {
    if (picture.isNull()) return QImage();
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    // Keyed and premultiplied in one pass, straight from the stored pixels.
    QImage clear(in.size(), QImage::Format_ARGB32_Premultiplied);
    if (clear.isNull()) return QImage();
    key &= RGB_MASK;
    for (int y = 0; y < in.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(clear.scanLine(y));
        for (int x = 0; x < in.width(); ++x)
            to[x] = (from[x] & RGB_MASK) == key || qAlpha(from[x]) == 0 ? 0 : qPremultiply(from[x]);
    }
    return clear;
}

void SetHidden(const QSet<QString>& lowerCaseNames) {
    QSet<QString> lowered;
    for (const QString& name : lowerCaseNames)
        lowered.insert(name.toLower());
    Hidden() = lowered;
}

} // namespace Pictures

// The program's pictures under ":/pictures/", found by name without regard to case, decoded once.
#include "Pictures.h"

#include "PngFile.h"

#include <QHash>

namespace {

QSet<QString>& Hidden() {
    static QSet<QString> hidden;
    return hidden;
}

// Both caches hold a picture only once it was asked for; a missing one is looked for again each time, so
// that it stays an ordinary, repeatable outcome.
QHash<QString, QImage>& Decoded() {
    static QHash<QString, QImage> decoded;
    return decoded;
}

QHash<QString, Pictures::TKeyed>& Keyed() {
    static QHash<QString, Pictures::TKeyed> keyed;
    return keyed;
}

// Every picture is embedded under its name in lower case (see the build), so it is opened by path,
// without listing the folder.
QImage Decode(const QString& key) {
    return ReadPng(QStringLiteral(":/pictures/%1.png").arg(key));
}

Pictures::TKeyed MakeKeyed(QImage image) {
    Pictures::TKeyed keyed;
    const QRgb key = image.pixel(0, image.height() - 1) & RGB_MASK;
    keyed.Key = RGB(static_cast<unsigned>(qRed(key)), static_cast<unsigned>(qGreen(key)),
                    static_cast<unsigned>(qBlue(key)));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & RGB_MASK) == key || qAlpha(line[x]) == 0) line[x] = 0;
    }
    keyed.Image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return keyed;
}

} // namespace

namespace Pictures {

QImage Load(const QString& name) {
    const QString key = name.toLower();
    if (Hidden().contains(key)) return QImage();
    const auto found = Decoded().constFind(key);
    if (found != Decoded().constEnd()) return *found;
    const QImage image = Decode(key);
    if (!image.isNull()) Decoded().insert(key, image);
    return image;
}

TKeyed LoadKeyed(const QString& name) {
    const QString key = name.toLower();
    if (Hidden().contains(key)) return TKeyed();
    const auto found = Keyed().constFind(key);
    if (found != Keyed().constEnd()) return *found;
    const QImage decoded = Decode(key);
    if (decoded.isNull()) return TKeyed();
    const TKeyed keyed = MakeKeyed(decoded);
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

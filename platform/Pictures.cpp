// The program's pictures under ":/pictures/", found by base name without regard to case.
#include "Pictures.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace {

QHash<QString, QString>& PathsByName() {
    static QHash<QString, QString> paths;
    return paths;
}

QSet<QString>& Hidden() {
    static QSet<QString> hidden;
    return hidden;
}

// Built on first use, when every linked resource file has been registered.
const QHash<QString, QString>& Index() {
    QHash<QString, QString>& paths = PathsByName();
    if (paths.isEmpty()) {
        QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            paths.insert(QFileInfo(path).completeBaseName().toLower(), path);
        }
    }
    return paths;
}

} // namespace

namespace Pictures {

QImage Load(const QString& name) {
    const QString key = name.toLower();
    if (Hidden().contains(key)) return QImage();
    const QString path = Index().value(key);
    if (path.isEmpty()) return QImage();
    const QImage image(path);
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
}

void SetHidden(const QSet<QString>& lowerCaseNames) {
    QSet<QString> lowered;
    for (const QString& name : lowerCaseNames)
        lowered.insert(name.toLower());
    Hidden() = lowered;
}

} // namespace Pictures

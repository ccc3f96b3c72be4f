// The program's pictures, found by resource name without regard to case.
#pragma once

#include <QImage>
#include <QSet>
#include <QString>

namespace Pictures {

// The picture of that name, or a null image when the program has none.
QImage Load(const QString& name);

// Tests and failure drills: names listed here load as missing. Compared without regard to case.
void SetHidden(const QSet<QString>& lowerCaseNames);

} // namespace Pictures

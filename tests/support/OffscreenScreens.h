// Screens of given sizes for a test program on Qt's offscreen platform, side by side from the left, the
// first one primary: made before the application object, kept while it runs.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTemporaryFile>

#include <initializer_list>

class TOffscreenScreens {
public:
    // Writes the platform's configuration to a temporary file and points QT_QPA_PLATFORM at it.
    explicit TOffscreenScreens(std::initializer_list<QSize> sizes) {
        QByteArray screens;
        int x = 0;
        for (QSize size : sizes) {
            if (!screens.isEmpty()) screens += ',';
            screens +=
                QStringLiteral(R"({"name":"screen%1","x":%1,"y":0,"width":%2,"height":%3,"logicalDpi":96})")
                    .arg(x)
                    .arg(size.width())
                    .arg(size.height())
                    .toUtf8();
            x += size.width();
        }
        if (FFile.open()) {
            FFile.write("{\"screens\":[" + screens + "]}");
            FFile.flush();
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + FFile.fileName().toUtf8());
    }

private:
    QTemporaryFile FFile;
};

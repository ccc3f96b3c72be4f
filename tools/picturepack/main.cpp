// lab_picture_pack IN.png OUT: the build's step that decodes a picture once, for the programs to embed.
#include "platform/PackedPicture.h"
#include "platform/PngFile.h"

#include <QFile>

#include <cstdio>

// Packs the whole picture in memory before it opens the output, so an unreadable input leaves an
// existing OUT as it was; exits with 2 for wrong usage, 1 for a failed read or write.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lab_picture_pack IN.png OUT\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QImage image = ReadPng(in);
    if (image.isNull()) {
        std::fprintf(stderr, "lab_picture_pack: %s is not a PNG picture that can be read\n", argv[1]);
        return 1;
    }
    const QByteArray packed = PackedPicture::Pack(image);
    QFile file(out);
    // Truncate keeps no tail of a longer, older OUT; write gives -1 or a byte count, and a count
    // short of the packed size fails too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(packed) != packed.size()) {
        std::fprintf(stderr, "lab_picture_pack: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
